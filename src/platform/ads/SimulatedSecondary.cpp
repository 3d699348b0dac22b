/*
 * Answers load, show and banner requests and passes the results to listeners through one ordered
 * queue of reports. Core holds the state; timers and card handlers reach it through weak pointers,
 * so they do nothing once the network is gone. State changes before the matching report is posted,
 * so a receiver that reacts at once finds it up to date. Reports carry plain listener pointers, so
 * a listener has to live until its last report has arrived. No report may own Core: if the last
 * reference went on the worker thread, that thread would have to join itself.
 */
#include "platform/ads/SimulatedSecondary.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <set>
#include <utility>

#include "engine/Dispatcher.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/ads/HouseAds.h"

namespace platform::ads {
namespace {

using engine::ads::InitializationError;
using engine::ads::LoadError;
using engine::ads::ShowCompletionState;
using engine::ads::ShowError;

#ifdef __EMSCRIPTEN__
// A page has one thread: the reports are posted to the main-thread
// dispatcher, which delivers them at its next pass in the order they came.
class ReportThread {
 public:
  void post(std::function<void()> report) {
    // The closure holds the report alone and not this object, so it does not need it when it runs.
    engine::MainThreadDispatcher::Enqueue([report = std::move(report)] { deliver(report); });
  }
  // Reports are delivered in the dispatcher's pass, never while a caller waits.
  void flush() {}
  std::thread::id id() const { return main_; }

 private:
  // Catches everything, so that a receiver's exception does not reach the dispatcher.
  static void deliver(const std::function<void()>& report) {
    try {
      report();
    } catch (const std::exception& e) {
      engine::Log::Write(std::string("ads: a report receiver threw: ") + e.what());
    } catch (...) {
      engine::Log::Write("ads: a report receiver threw");
    }
  }
  std::thread::id main_ = std::this_thread::get_id();
};
#else
// One worker thread that delivers reports in the order they were posted.
class ReportThread {
 public:
  ReportThread() : worker_([this] { run(); }) {}
  // With stop_ set under the lock, the worker either sees it in its check or is already waiting
  // for the wake-up. The join then waits for the report in progress; those still queued are
  // destroyed undelivered.
  ~ReportThread() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
  }
  ReportThread(const ReportThread&) = delete;
  ReportThread& operator=(const ReportThread&) = delete;

  void post(std::function<void()> report) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(report));
    }
    wake_.notify_one();
  }

  void flush() {
    // Inside a report busy_ stays true until that report returns, so waiting here would never end.
    if (std::this_thread::get_id() == worker_.get_id()) return;
    std::unique_lock lock(mutex_);
    // An empty queue alone is not enough, because a report leaves it before it is delivered.
    // Reports posted during the wait can lengthen it.
    idle_.wait(lock, [this] { return stop_ || (queue_.empty() && !busy_); });
  }

  std::thread::id id() const { return worker_.get_id(); }

 private:
  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
      // Tested before the queue is touched, so stopping wins over reports still waiting.
      if (stop_) break;
      std::function<void()> report = std::move(queue_.front());
      queue_.pop_front();
      // Set before the lock is let go; otherwise flush could see an empty queue and return while
      // the last report still runs.
      busy_ = true;
      // Delivery runs unlocked, so a receiver may cause new posts, and the main thread may go on
      // queueing, without a deadlock.
      lock.unlock();
      deliver(report);
      report = nullptr;  // what it holds goes before the network looks idle
      lock.lock();
      busy_ = false;
      idle_.notify_all();
    }
    // Releases a flush still waiting, since after a stop the queue may never empty.
    idle_.notify_all();
  }

  // Nothing may escape from here: an exception that leaves a thread's function ends the program.
  static void deliver(const std::function<void()>& report) {
    // The debug log belongs to the main thread: a failing receiver is
    // written there.
    try {
      report();
    } catch (const std::exception& e) {
      // The text is copied because the exception is gone by the time the main thread writes it.
      engine::MainThreadDispatcher::Enqueue(
          [what = std::string(e.what())] { engine::Log::Write("ads: a report receiver threw: " + what); });
    } catch (...) {
      engine::MainThreadDispatcher::Enqueue([] { engine::Log::Write("ads: a report receiver threw"); });
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> queue_;
  bool stop_ = false;
  // True while a report taken off the queue is being delivered; guarded by mutex_, like queue_ and
  // stop_.
  bool busy_ = false;
  std::thread worker_;  // last: starts once the rest exists
};
#endif

}  // namespace

// State shared by the network and its timers. Only the report queue has a lock, so the other
// fields must stay on the main thread.
struct SimulatedSecondary::Core {
  explicit Core(AdBehaviour b) : behaviour(std::move(b)) {}

  void post(std::function<void()> report) { reports.post(std::move(report)); }

  AdBehaviour behaviour;
  bool initialized = false;
  // Being a set, it gives one show, not two, for a placement loaded twice in a row.
  std::set<std::string> loaded;  // placements ready to show
  Held<BannerStrip> banner;
  bool bannerWanted = true;
  // Serial of the newest banner load; a load whose number no longer matches is dropped.
  int bannerLoads = 0;
  ReportThread reports;  // last: joined before the rest goes
};

SimulatedSecondary::SimulatedSecondary() : SimulatedSecondary(AdBehaviour::LoadFromDataFolder()) {}

SimulatedSecondary::SimulatedSecondary(AdBehaviour behaviour)
    : core_(std::make_shared<Core>(std::move(behaviour))) {}

SimulatedSecondary::~SimulatedSecondary() {
  // Done while core_ still exists; releasing it afterwards joins the report thread. A card on
  // screen is not touched here, but its handlers then find no core and report nothing.
  if (BannerStrip* strip = core_->banner.get()) strip->Remove();
}

AdBehaviour& SimulatedSecondary::behaviour() { return core_->behaviour; }

// Covers reports already posted. A load whose delay is still running has none yet and is not
// waited for.
void SimulatedSecondary::flush() { core_->reports.flush(); }

std::thread::id SimulatedSecondary::reportThread() const { return core_->reports.id(); }

void SimulatedSecondary::Initialize(const std::string& gameId, bool,
                                    engine::ads::InitializationListener* listener) {
  // Takes effect at once, so a Load right after this call need not wait for the report. A later
  // call with an empty id switches it off again.
  core_->initialized = !gameId.empty();
  if (!listener) return;
  if (gameId.empty())
    core_->post([listener] {
      listener->OnInitializationFailed(InitializationError::InvalidArgument, "empty game id");
    });
  else
    core_->post([listener] { listener->OnInitializationComplete(); });
}

void SimulatedSecondary::Load(const std::string& placementId, engine::ads::LoadListener* listener) {
  if (!core_->initialized) {
    if (listener)
      core_->post([listener, placementId] {
        listener->OnAdFailedToLoad(placementId, LoadError::Initializing, "Not initialized");
      });
    return;
  }
  const ResolvedBehaviour r = core_->behaviour.resolve(placementId);
  RunAfterRealtime(r.loadLatencySeconds,
                   [network = std::weak_ptr<Core>(core_), placementId, listener, fill = r.fill] {
                     const auto core = network.lock();
                     if (!core) return;
                     // Marked ready before the report is posted, so a Show prompted by OnAdLoaded
                     // finds it, and also when there is no listener. A load without fill leaves an
                     // ad loaded earlier in place.
                     if (fill) core->loaded.insert(placementId);
                     if (!listener) return;
                     if (fill)
                       core->post([listener, placementId] { listener->OnAdLoaded(placementId); });
                     else
                       core->post([listener, placementId] {
                         listener->OnAdFailedToLoad(placementId, LoadError::NoFill, "No fill");
                       });
                   });
}

void SimulatedSecondary::Show(const std::string& placementId, engine::ads::ShowListener* listener) {
  // The report takes copies of id and message, as it may be delivered after Show has returned and
  // its arguments are gone.
  const auto fail = [this, listener, &placementId](ShowError error, std::string message) {
    if (listener)
      core_->post(
          [listener, placementId, error, message] { listener->OnShowFailure(placementId, error, message); });
  };
  if (!core_->initialized) return fail(ShowError::NotInitialized, "Not initialized");
  if (!core_->loaded.count(placementId))
    return fail(ShowError::NotReady, "Placement " + placementId + " is not ready");
  if (!engine::Engine::exists()) return fail(ShowError::InternalError, "No screen to show the ad on");
  if (AdCard::OnScreen()) return fail(ShowError::AlreadyShowing, "Another ad is on screen");
  // The refusals above keep the ad ready. From here it is used up, so a placement set to fail
  // gives InternalError first and NotReady on the next try.
  core_->loaded.erase(placementId);
  if (core_->behaviour.resolve(placementId).showFails) return fail(ShowError::InternalError, "Show failed");

  // Without its first letter the word matches both "Rewarded" and "rewarded"; an id with
  // "REWARDED" gets an interstitial.
  const bool video = placementId.find("ewarded") != std::string::npos;
  const std::weak_ptr<Core> network = core_;
  CardCallbacks card;
  if (listener) {
    card.clicked = [network, listener, placementId] {
      if (const auto core = network.lock())
        core->post([listener, placementId] { listener->OnShowClick(placementId); });
    };
    card.closed = [network, listener, placementId](bool watchedToEnd) {
      const auto state = watchedToEnd ? ShowCompletionState::Completed : ShowCompletionState::Skipped;
      if (const auto core = network.lock())
        core->post([listener, placementId, state] { listener->OnShowComplete(placementId, state); });
    };
  }
  AdCard::Show(video ? CardKind::Rewarded : CardKind::Interstitial, std::move(card));
  // Posted within the same call, so the reports of later clicks queue up behind it.
  if (listener) core_->post([listener, placementId] { listener->OnShowStart(placementId); });
}

void SimulatedSecondary::LoadBanner(const std::string& placementId, std::function<void()> onLoad,
                                    std::function<void(const std::string&)> onError) {
  if (!core_->initialized) {
    if (onError) core_->post([onError] { onError("Not initialized"); });
    return;
  }
  // A new load asks for a visible banner, undoing an earlier HideBanner(false). A hide during the
  // delay sets it back, and the strip then comes up hidden.
  core_->bannerWanted = true;
  const int serial = ++core_->bannerLoads;
  const ResolvedBehaviour r = core_->behaviour.resolve(placementId);
  RunAfterRealtime(r.loadLatencySeconds, [network = std::weak_ptr<Core>(core_), serial, fill = r.fill,
                                          onLoad = std::move(onLoad), onError = std::move(onError)] {
    const auto core = network.lock();
    // A newer load or HideBanner(true) has moved the count on: with serial 1 against 2, this load
    // ends without onLoad or onError.
    if (!core || serial != core->bannerLoads) return;
    if (!fill) {
      if (onError) core->post([onError] { onError("No fill"); });
      return;
    }
    BannerStrip* strip = core->banner.get();
    // One strip serves all placements, so a further load reuses it.
    if (strip) {
      strip->NextCreative();
    } else {
      strip =
          BannerStrip::Create(engine::ads::AdSize::Banner(), engine::ads::AdPosition::Bottom, network, {});
      core->banner = Held<BannerStrip>(strip);
    }
    strip->SetShown(core->bannerWanted);
    if (onLoad) core->post(onLoad);
  });
}

void SimulatedSecondary::ShowBanner(const std::string&) {
  // With no strip yet this only records the wish, for a load under way to apply.
  core_->bannerWanted = true;
  if (BannerStrip* strip = core_->banner.get()) strip->SetShown(true);
}

void SimulatedSecondary::HideBanner(bool destroy) {
  core_->bannerWanted = false;
  BannerStrip* strip = core_->banner.get();
  if (!destroy) {
    if (strip) strip->SetShown(false);
    return;
  }
  ++core_->bannerLoads;  // a load still on its way shows nothing
  if (strip) strip->Remove();
  core_->banner = {};
}

}  // namespace platform::ads
