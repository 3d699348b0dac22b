/*
 * Runs the form for a custom table: a stake slider, pack and mode toggles and a joker switch.
 * Start fills it in, the change handlers keep the stake label and the joker switch in step, and
 * OnCreate gathers the choices for SceneConfig. That either shows a notice for a refused stake or
 * stores the choices in TableChoice and then loads the game scene.
 */
#include "shell/CustomeTable.h"

#include <cmath>
#include <string>

#include "progress/UserPrefs.h"
#include "shell/AdCalls.h"
#include "shell/LocalizationManager.h"
#include "shell/MenuBehavior.h"
#include "shell/SceneController.h"
#include "shell/TableChoice.h"
#include "shell/rules/StakeRules.h"

void CustomeTable::Start() {
  if (betCoinSlider) {
    // The range is set first, so a starting stake above the player's coins is cut down when it
    // goes in.
    betCoinSlider->maxValue = float(int64_t(UserPrefs::Coins));
    coins = kStartingStake;
    betCoinSlider->SetValueWithoutNotify(float(coins));
    // The slider keeps the value in its range: the stake shown is what it holds.
    coins = int32_t(betCoinSlider->value());
  } else {
    coins = kStartingStake;
  }
  if (coinsText) coinsText->text = LocalizationManager::Number(coins);
  // Applies the pack rule to the toggles as they stand at the start, before any of them has
  // changed.
  OnPacksChange();
}

void CustomeTable::OnPacksChange() {
  if (!joker) return;
  const bool onePack = deak1 && deak1->isOn;
  // Only a change of the lock saves or restores the switch; saving again while locked would store
  // the forced off as the player's wish. With jokers on, choosing one pack saves true and turns
  // them off, and choosing three turns them on again.
  if (onePack && !jokersLocked_) {
    jokersWanted_ = joker->isOn;
    joker->SetIsOn(false);
  } else if (!onePack && jokersLocked_) {
    joker->SetIsOn(jokersWanted_);
  }
  jokersLocked_ = onePack;
  joker->interactable = !onePack;
}

void CustomeTable::OnSliderChange() {
  // The fraction is dropped: a slider at 150.9 gives a stake of 150.
  if (betCoinSlider) coins = int32_t(std::trunc(betCoinSlider->value()));
  if (coinsText) coinsText->text = LocalizationManager::Number(coins);
}

void CustomeTable::OnCreate() {
  Enums::GameMode mode = Enums::GameMode::Katte;
  if (katteMode && katteMode->isOn)
    mode = Enums::GameMode::Katte;
  else if (hideMode && hideMode->isOn)
    mode = Enums::GameMode::Hide;
  // Two packs unless a toggle is on; the first one on wins, so deak3 at index 2 gives 3.
  int32_t packs = 2;
  engine::Toggle* decks[] = {deak1, deak2, deak3, deak4};
  for (int i = 0; i < 4; ++i)
    if (decks[i] && decks[i]->isOn) {
      packs = i + 1;
      break;
    }
  // One pack has no jokers, whatever the switch says.
  SceneConfig(mode, packs, packs != 1 && joker && joker->isOn, coins);
}

void CustomeTable::SceneConfig(Enums::GameMode mode, int32_t deck, bool hasJoker, int32_t betAmt) {
  // Tested before anything is stored, so a refused stake leaves TableChoice and the scene as they
  // were.
  if (StakeRules::refusesStake(UserPrefs::Coins, betAmt)) {
    if (PrivatetablePopup) PrivatetablePopup->SetActive(false);
    if (MenuBehavior::instance && MenuBehavior::instance->notice)
      MenuBehavior::instance->notice->SetActive(true);
    return;
  }
  TableChoice::gameMode = mode;
  TableChoice::deckCount = deck;
  TableChoice::hasJoker = hasJoker;
  TableChoice::botLevel = MenuBehavior::StoredBotLevel();
  if (betAmt == 0) betAmt = MenuBehavior::chooseBootValue();
  TableChoice::betAmount = betAmt;
  SceneController::LoadScene(SceneController::GAME);
  if (auto* ads = AdCalls::Installed(); ads && AdCalls::adsEnabled) ads->ShowInterstitial();
}

void CustomeTable::OnCloned(const engine::CloneMap& map) {
  // The list holds the addresses of the members, so that remap works on the fields themselves and
  // not on copies.
  for (engine::Toggle** t : {&joker, &deak1, &deak2, &deak3, &deak4, &katteMode, &hideMode}) map.remap(*t);
  map.remap(betCoinSlider);
  map.remap(coinsText);
  map.remap(PrivatetablePopup);
}
