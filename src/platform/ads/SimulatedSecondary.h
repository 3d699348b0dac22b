#pragma once
// The secondary ad network of the desktop, served from the game's own house
// ads like the primary one. As a real network's SDK may, it delivers every
// listener report and banner callback on a worker thread of its own, in the
// order they were raised; receivers move their work to the main thread.
// The calls themselves belong to the main thread.
//
// Initialize succeeds unless the game id is empty (InvalidArgument, "empty
// game id"); before a successful one, loads fail (Initializing) and shows
// fail (NotInitialized). A load reports after the placement's latency in
// real time: loaded, or NoFill ("No fill"). A loaded placement shows once:
// a full-screen card like the primary interstitial, or the rewarded video
// when the placement id contains "ewarded". OnShowStart when it appears,
// OnShowClick for a click on its body, and on its close button
// OnShowComplete with Completed (watched to the end; an interstitial's close
// button appears only then) or Skipped (a video closed early). A show
// without a loaded ad fails with NotReady; one set to fail with
// InternalError; one while another full-screen ad is on screen with
// AlreadyShowing.
//
// LoadBanner shows a strip at the bottom of the screen once it has loaded
// (onLoad), or reports onError ("No fill"); ShowBanner and HideBanner(false)
// show and hide it, HideBanner(true) removes it.
//
// Reports raised but not delivered when the network is destroyed are
// dropped; destruction waits for the one being delivered.
#include <memory>
#include <string>
#include <thread>

#include "engine/Ads.h"
#include "platform/ads/AdBehaviour.h"

namespace platform::ads {

class SimulatedSecondary final : public engine::ads::SecondaryNetwork {
 public:
  // With the behaviour of "ads.json" in the app data folder.
  SimulatedSecondary();
  explicit SimulatedSecondary(AdBehaviour behaviour);
  ~SimulatedSecondary() override;
  SimulatedSecondary(const SimulatedSecondary&) = delete;
  SimulatedSecondary& operator=(const SimulatedSecondary&) = delete;

  // Per placement id; applies to requests made after a change.
  AdBehaviour& behaviour();
  // Waits until every report raised so far has been delivered (at once when
  // called from a report).
  void flush();
  // The thread the reports arrive on.
  std::thread::id reportThread() const;

  void Initialize(const std::string& gameId, bool testMode,
                  engine::ads::InitializationListener* listener) override;
  void Load(const std::string& placementId, engine::ads::LoadListener* listener) override;
  void Show(const std::string& placementId, engine::ads::ShowListener* listener) override;
  void LoadBanner(const std::string& placementId, std::function<void()> onLoad,
                  std::function<void(const std::string&)> onError) override;
  void ShowBanner(const std::string& placementId) override;
  void HideBanner(bool destroy) override;

 private:
  struct Core;
  std::shared_ptr<Core> core_;
};

}  // namespace platform::ads
