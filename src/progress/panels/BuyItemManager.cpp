/*
 * Picks the popup's button from the balance each time it is enabled, and turns a press of Buy into
 * stored coins and a longer bought list. The item, its kind and its price are static, so a caller
 * must set them before activating the popup, because OnEnable reads the price at that moment.
 * BuyItem decides again from the current balance and list, whatever button is showing.
 */
#include "progress/panels/BuyItemManager.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "progress/UserPrefs.h"
#include "progress/panels/ThemeManager.h"
#include "progress/panels/UserProfileManager.h"
#include "shell/LocalizationManager.h"

namespace {

std::string itemName() {
  return std::string(ThemeRules::KindName(BuyItemManager::themeItem)) + " " +
         std::to_string(BuyItemManager::id);
}

}  // namespace

void BuyItemManager::OnEnable() {
  const bool enough = UserPrefs::Coins >= int64_t(cost);
  if (PurchaseItem) PurchaseItem->SetActive(enough);
  if (WatchVideo) WatchVideo->SetActive(!enough);
  if (priceText) priceText->text = LocalizationManager::Number(cost);
}

void BuyItemManager::BuyItem() {
  const std::string_view key = ThemeRules::BoughtListKey(themeItem);
  // A kind without a bought list has nowhere to record the item, so nothing is charged.
  if (key.empty()) return;
  const ThemeRules::Purchase purchase =
      ThemeRules::DecidePurchase(UserPrefs::Coins, engine::Settings::GetString(key), id, true, cost);
  if (!purchase.accepted()) {
    engine::Log::Write("Purchase of the " + itemName() +
                       " refused: " + std::string(ThemeRules::RefusalText(purchase.refusal)));
    // The balance may have changed since the popup was shown, so the buttons are chosen again.
    OnEnable();
    return;
  }
  ThemeManager* shop = ThemeManager::instance;
  {
    // The coins, the bought list and the choice are stored together, or none is.
    engine::Settings::Batch batch;
    UserPrefs::Coins = purchase.balanceAfter;
    engine::Settings::SetString(key, purchase.boughtAfter);
    // Without a shop the item is still paid for and recorded, but not chosen. The index passed on
    // is the kind's value less one: value 1 becomes 0.
    if (shop) {
      shop->RefreshItems(int(themeItem) - 1);
      shop->Choose(id, themeItem);
    }
  }
  engine::Log::Write("Bought the " + itemName() + " for " + std::to_string(cost) + " coins");
  gameObject()->SetActive(false);
  if (UserProfileManager::instance) UserProfileManager::instance->updateCoins();
}

void BuyItemManager::WatchVideoAd() {
  gameObject()->SetActive(false);
  if (onWatchVideo) onWatchVideo();
}

void BuyItemManager::OnCloned(const engine::CloneMap& map) {
  map.remap(PurchaseItem);
  map.remap(WatchVideo);
  map.remap(itemImage);
  map.remap(priceText);
}
