/*
 * Stands between the network and a receiver that may go away first. Attach creates a relay and
 * stores it in a process-wide list; a report then takes the relay's lock, looks at the pointer for
 * its kind of listener and forwards the call with the lock still held. Detach clears the pointers
 * under the same lock, which is what makes it a firm end to forwarding.
 */
#include "services/SecondaryReportRelay.h"

#include <deque>
#include <memory>

namespace {

// This mutex guards the list alone; reports use the relay's own. The deque holds owning pointers,
// so growth does not move the relays and the addresses handed out stay valid.
struct Relays {
  std::mutex mutex;
  std::deque<std::unique_ptr<SecondaryReportRelay>> all;
};

Relays& relays() {
  static Relays r;
  return r;
}

}  // namespace

SecondaryReportRelay* SecondaryReportRelay::Attach(engine::ads::InitializationListener* init,
                                                   engine::ads::LoadListener* load,
                                                   engine::ads::ShowListener* show) {
  std::unique_ptr<SecondaryReportRelay> relay(new SecondaryReportRelay());
  // The receivers are set before the relay is listed or returned, so no other thread can meet it
  // half filled and its own lock is not needed yet.
  relay->init_ = init;
  relay->load_ = load;
  relay->show_ = show;
  Relays& r = relays();
  std::lock_guard lock(r.mutex);
  r.all.push_back(std::move(relay));
  // Read while the lock is held: later the last entry could be another thread's relay.
  return r.all.back().get();
}

void SecondaryReportRelay::Detach() {
  // Waits for a report under way on another thread. The mutex is recursive, so a receiver may also
  // detach from inside its own report without blocking itself.
  std::lock_guard lock(mutex_);
  init_ = nullptr;
  load_ = nullptr;
  show_ = nullptr;
}

void SecondaryReportRelay::OnInitializationComplete() {
  std::lock_guard lock(mutex_);
  // Null after Detach, or when Attach was given no such listener; the report is then dropped.
  if (init_) init_->OnInitializationComplete();
}

void SecondaryReportRelay::OnInitializationFailed(engine::ads::InitializationError error,
                                                  const std::string& message) {
  std::lock_guard lock(mutex_);
  if (init_) init_->OnInitializationFailed(error, message);
}

void SecondaryReportRelay::OnAdLoaded(const std::string& placementId) {
  std::lock_guard lock(mutex_);
  if (load_) load_->OnAdLoaded(placementId);
}

void SecondaryReportRelay::OnAdFailedToLoad(const std::string& placementId, engine::ads::LoadError error,
                                            const std::string& message) {
  std::lock_guard lock(mutex_);
  if (load_) load_->OnAdFailedToLoad(placementId, error, message);
}

void SecondaryReportRelay::OnShowFailure(const std::string& placementId, engine::ads::ShowError error,
                                         const std::string& message) {
  std::lock_guard lock(mutex_);
  if (show_) show_->OnShowFailure(placementId, error, message);
}

void SecondaryReportRelay::OnShowStart(const std::string& placementId) {
  std::lock_guard lock(mutex_);
  if (show_) show_->OnShowStart(placementId);
}

void SecondaryReportRelay::OnShowClick(const std::string& placementId) {
  std::lock_guard lock(mutex_);
  if (show_) show_->OnShowClick(placementId);
}

void SecondaryReportRelay::OnShowComplete(const std::string& placementId,
                                          engine::ads::ShowCompletionState state) {
  std::lock_guard lock(mutex_);
  // The lock is held for the whole call, so a receiver that lingers here holds up Detach and this
  // relay's other reports.
  if (show_) show_->OnShowComplete(placementId, state);
}
