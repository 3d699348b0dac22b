#pragma once
// What the secondary network's full-screen placements share: loading and
// showing the placement, the logging of failed loads and shows, and moving
// every report of the network to the main thread (it reports on any thread).
// A placement says what its loaded ad and the end of its show do; after every
// show of its placement, completed, skipped or failed, the next ad is loaded
// (the advertising component clears its loaded flag when it shows one).
#include <memory>
#include <string>

#include "engine/Ads.h"
#include "engine/Component.h"

class SecondaryReportRelay;

class SecondaryPlacementAds : public engine::Component,
                              public engine::ads::LoadListener,
                              public engine::ads::ShowListener {
 public:
  SecondaryPlacementAds(const SecondaryPlacementAds&) = delete;
  ~SecondaryPlacementAds() override;

  void LoadAd();
  void ShowAd();

  // Reports of the network (any thread).
  void OnAdLoaded(const std::string& placementId) override;
  void OnAdFailedToLoad(const std::string& placementId, engine::ads::LoadError error,
                        const std::string& message) override;
  void OnShowFailure(const std::string& placementId, engine::ads::ShowError error,
                     const std::string& message) override;
  void OnShowStart(const std::string& placementId) override;
  void OnShowClick(const std::string& placementId) override;
  void OnShowComplete(const std::string& placementId, engine::ads::ShowCompletionState state) override;

 protected:
  // How the log words a failed load: "Error loading Ad Unit: <id> - <code> -
  // <message>" or "Error loading Ad Unit <id>: <code> - <message>".
  enum class LoadFailureWording { ColonBeforeId, ColonAfterId };

  // `placementKey`: the stored setting replacing the placement id.
  SecondaryPlacementAds(const char* placementKey, LoadFailureWording wording);

  // Stops the reports (a second call does nothing). A subclass calls it first
  // thing in its destructor: a report may come from another thread while the
  // component is torn down.
  void detachReports();

  // The placement id in use.
  virtual std::string& adUnitId() = 0;
  // On the main thread while the component lives, after the load is logged:
  // the network has loaded an ad of `placementId`.
  virtual void adLoaded(const std::string& placementId) = 0;
  // On the main thread while the component lives: a show of `placementId`
  // has ended (the next ad is loaded after it).
  virtual void showCompleted(const std::string& placementId, engine::ads::ShowCompletionState state) = 0;

  void Awake() override;

 private:
  // Loads the next ad after a show of this placement has ended or failed.
  void loadNextAfterShow(const std::string& placementId);

  const char* placementKey_;
  LoadFailureWording wording_;
  std::weak_ptr<const engine::Component* const> life_;
  SecondaryReportRelay* relay_ = nullptr;
};
