#pragma once
// What the house ads may open in this game (engine::ads::Offers): the
// 8-player table's panel, the table choice and the theme shop, from the main
// menu when no scene load is under way. The fortune wheel and the magic chest
// are not built, so their ads offer nothing.
#include <functional>

#include "engine/Ads.h"

namespace houseoffers {

bool Available(engine::ads::Offer offer);
void Open(engine::ads::Offer offer);
// How the main menu's theme shop opens, set by the shop while it exists and
// cleared (empty) when it goes.
void SetShopOpener(std::function<void()> open);
// Installs the two above as the game's offers.
void Install();
// No offers (the advertising has gone).
void Remove();

}  // namespace houseoffers
