/*
 * Decides which house ads can lead somewhere at the moment and carries out the one that is tapped.
 * Install hands Available and Open to the engine, and both depend on settledMenu, so nothing opens
 * away from a quiet main menu. The shop and the reward panels are reached through stored functions
 * that their owners set and clear, which leaves this code without pointers to either.
 */
#include "services/HouseAdOffers.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "shell/MenuBehavior.h"
#include "shell/SceneController.h"

namespace houseoffers {
namespace {

using engine::ads::Offer;

// The static lives inside the function, so it is constructed on first use and a setter may run
// before this file's other statics exist.
std::function<bool()>& rewardsAvailable() {
  static std::function<bool()> f;
  return f;
}
std::function<void()>& rewardsOpen() {
  static std::function<void()> f;
  return f;
}

std::function<void()>& shopOpener() {
  static std::function<void()> open;
  return open;
}

// The main menu, settled: no other scene on its way in.
MenuBehavior* settledMenu() {
  MenuBehavior* menu = MenuBehavior::instance;
  if (!menu || !menu->isActiveAndEnabled()) return nullptr;
  if (engine::SceneManager::activeSceneName() != SceneController::MAINMENU) return nullptr;
  if (engine::SceneManager::loadPending()) return nullptr;
  if (SceneController* scenes = SceneController::instance;
      scenes && scenes->loadingScreen && scenes->loadingScreen->activeInHierarchy())
    return nullptr;
  return menu;
}

}  // namespace

bool Available(Offer offer) {
  switch (offer) {
    case Offer::BigTable:
      // Open dereferences deck4Options, so this offer depends on the panel existing as well as the
      // menu.
      return settledMenu() && settledMenu()->deck4Options;
    case Offer::TableChoice:
      return settledMenu() != nullptr;
    case Offer::Shop:
      return settledMenu() && shopOpener();
    case Offer::FreeCoins:
      // The stored function is tested before it is called, because calling an empty std::function
      // throws.
      return settledMenu() && rewardsAvailable() && rewardsAvailable()();
  }
  return false;
}

void Open(Offer offer) {
  // Asked again here, since the menu may have changed after Available answered.
  MenuBehavior* menu = settledMenu();
  if (!menu) return;
  if (offer == Offer::BigTable) {
    // The 8-player tile's panel, open: its modes and jokers are a click away.
    if (!menu->deck4Options->activeSelf()) menu->OnDeckButtonClick(4);
  } else if (offer == Offer::Shop) {
    if (shopOpener()) shopOpener()();
  } else if (offer == Offer::TableChoice) {
    // The tables themselves, no pack panel over them.
    for (engine::GameObject* p :
         {menu->deck1Options, menu->deck2Options, menu->deck3Options, menu->deck4Options})
      if (p) p->SetActive(false);
  } else if (offer == Offer::FreeCoins && rewardsOpen()) {
    rewardsOpen()();
  }
}

void SetRewardPanels(std::function<bool()> available, std::function<void()> open) {
  rewardsAvailable() = std::move(available);
  rewardsOpen() = std::move(open);
}

void SetShopOpener(std::function<void()> open) { shopOpener() = std::move(open); }

void Install() { engine::ads::Offers::Set(Available, Open); }
void Remove() { engine::ads::Offers::Set({}, {}); }

}  // namespace houseoffers
