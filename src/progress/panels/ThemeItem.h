#pragma once
// One tile of a theme-shop grid. When created it shows its picture and, for
// an item with a price that is not bought yet, its price tag; a tap chooses
// the item (free or bought) or opens the purchase popup for it.
#include <cstdint>

#include "engine/Component.h"
#include "engine/ui/Widgets.h"
#include "progress/rules/ThemeRules.h"

class ThemeItem : public engine::Component {
 public:
  engine::GameObject* PriceTag = nullptr;  // a label among its children shows the price
  engine::Image* ItemImage = nullptr;
  int32_t id = 0;
  Enums::ThemeItem themeItem = Enums::ThemeItem::CardFace;
  bool isBuyable = false;
  int32_t price = 0;
  engine::SpriteRef sprite;

  void OnClick();
  // Whether `id` is in the stored bought list of `kind`.
  static bool IsBought(int32_t id, Enums::ThemeItem kind);

 protected:
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;
};
