/*
 * Runs the settings panel, the quit question and the step to the next deal, and keeps the time
 * scale and the ad banner in line with what is open. The quit question stops time; both of its
 * answers and NextRound start it again. Widgets and the ad manager may be missing, in which case
 * their step is skipped.
 */
#include "table/GameSettings.h"

#include "engine/Input.h"
#include "engine/Time.h"
#include "progress/UserPrefs.h"
#include "services/Admanager.h"
#include "shell/LocalizationManager.h"
#include "shell/SceneController.h"
#include "shell/rules/StakeRules.h"
#include "table/BoardManager.h"
#include "table/DealJournal.h"
#include "table/ScoreBoard.h"

namespace {

// Once the deal's result has hidden the banner, nothing at the table shows it
// again for that deal.
void showBannerUnlessTheDealHasItsResult() {
  // A winnerTeam of 0 means the deal is still undecided. Without a score board the deal counts as
  // undecided too, and the banner is shown.
  if (ScoreBoard::instance && ScoreBoard::instance->winnerTeam != 0) return;
  if (auto* ads = Admanager::Instance) ads->ShowBanner();
}

}  // namespace

void GameSettings::Awake() {
  // The panel is built closed, whatever it was at the last table.
  slideIn = false;
  if (settinButtonImage) settinButtonImage->sprite = slideOutImg;
  if (animator) animator->SetBool("SlideIn", slideIn);
  if (Overlay) Overlay->SetActive(false);
  if (exit) exit->SetActive(false);
}

void GameSettings::Update() {
  // The key only opens the question: while it is up, another press neither closes it nor asks
  // again.
  if (engine::Input::GetKeyDown(engine::Key::Escape) && exit && !exit->activeSelf()) {
    exit->SetActive(true);
    OnExitClick();
  }
}

void GameSettings::OnExitClick() {
  if (warningText) warningText->text = LocalizationManager::Say("quit_question");
  engine::Time::setTimeScale(0);
  if (auto* ads = Admanager::Instance) ads->HideBanner();
}

void GameSettings::DoConfirmQuitYes() {
  // The scale is global, so a 0 left here could hold up whatever runs after the scene change.
  engine::Time::setTimeScale(1);
  if (DealJournal::instance) DealJournal::instance->Abandon();
  SceneController::LoadScene("MainMenu");
  if (auto* ads = Admanager::Instance) ads->DestroyBanner();
  // The banner goes in either case, but the interstitial depends on Adsenabled.
  if (auto* ads = Admanager::Instance; ads && Admanager::Adsenabled) ads->ShowInterstitial();
}

void GameSettings::DoConfirmQuitNo() {
  engine::Time::setTimeScale(1);
  // The confirmation closes with its answer.
  if (exit) exit->SetActive(false);
  showBannerUnlessTheDealHasItsResult();
}

void GameSettings::Toggle() {
  // Flipped first, so that the animator gets the new state in both branches.
  slideIn = !slideIn;
  if (slideIn) {
    if (settinButtonImage) settinButtonImage->sprite = slideInImg;
    // Shown first: the slide runs on a visible panel.
    if (Overlay) Overlay->SetActive(true);
    if (animator) animator->SetBool("SlideIn", slideIn);
    if (auto* ads = Admanager::Instance) ads->HideBanner();
  } else {
    if (animator) animator->SetBool("SlideIn", slideIn);
    if (settinButtonImage) settinButtonImage->sprite = slideOutImg;
    if (Overlay) Overlay->SetActive(false);
    showBannerUnlessTheDealHasItsResult();
  }
}

void GameSettings::NextRound() {
  engine::Time::setTimeScale(1);
  // A refused stake loads no scene: the player stays at this table with the warning open.
  if (StakeRules::refusesStake(UserPrefs::Coins, BoardManager::betAmount)) {
    if (warningPopup) warningPopup->SetActive(true);
  } else {
    SceneController::LoadScene("Game");
  }
  if (auto* ads = Admanager::Instance) ads->DestroyBanner();
}

// Points the clone at its own widgets instead of those of its source. A new widget pointer in the
// class needs its line here too.
void GameSettings::OnCloned(const engine::CloneMap& map) {
  map.remap(animator);
  map.remap(settinButtonImage);
  map.remap(Overlay);
  map.remap(warningPopup);
  map.remap(warningText);
  map.remap(exit);
}
