/*
 * Uses the stored bought list to decide both whether a tile shows its price tag and what a tap
 * does, leaving the choosing and buying to ThemeManager.
 */
#include "progress/panels/ThemeItem.h"

#include "engine/Settings.h"
#include "progress/panels/ThemeManager.h"
#include "shell/LocalizationManager.h"

bool ThemeItem::IsBought(int32_t id, Enums::ThemeItem kind) {
  // A kind without a list key counts as not bought.
  const std::string_view key = ThemeRules::BoughtListKey(kind);
  return !key.empty() && ThemeRules::IsBought(engine::Settings::GetString(key), id);
}

void ThemeItem::Awake() {
  const bool forSale = isBuyable && !IsBought(id, themeItem);
  if (PriceTag) {
    PriceTag->SetActive(forSale);
    if (engine::Text* label = PriceTag->GetComponentInChildren<engine::Text>(true))
      label->text = LocalizationManager::Number(price);
  }
  if (ItemImage) ItemImage->sprite = sprite;
}

void ThemeItem::OnClick() {
  ThemeManager* shop = ThemeManager::instance;
  if (!shop) return;
  // Reads the stored list again at the tap, so a purchase made after the tile was created counts.
  if (!isBuyable || IsBought(id, themeItem))
    shop->Choose(id, themeItem);
  else
    shop->BuyItem(id, themeItem);
}

void ThemeItem::OnCloned(const engine::CloneMap& map) {
  map.remap(PriceTag);
  map.remap(ItemImage);
}
