#pragma once
// The purchase popup of the theme shop. When shown it offers the buy button,
// or the watch-video button when the balance is below the price. Buying pays
// and records the item in one stored write, then chooses it; a click on "Buy"
// for an item already owned, or without the coins, pays nothing.
#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/ui/Widgets.h"
#include "progress/rules/ThemeRules.h"

class BuyItemManager : public engine::Component {
 public:
  engine::GameObject* PurchaseItem = nullptr;
  engine::GameObject* WatchVideo = nullptr;
  // The item's picture and price in the popup (optional).
  engine::Image* itemImage = nullptr;
  engine::Text* priceText = nullptr;
  // What the watch-video button does besides closing the popup (the scene's
  // free-coins video).
  std::function<void()> onWatchVideo;

  // The item waiting to be bought.
  static inline int32_t id = 0;
  static inline int32_t cost = 0;
  static inline Enums::ThemeItem themeItem = Enums::ThemeItem::CardFace;

  void BuyItem();
  void WatchVideoAd();

 protected:
  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;
};
