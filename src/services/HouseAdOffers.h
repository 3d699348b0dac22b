#pragma once
// What the house ads may open in this game (engine::ads::Offers): the
// 8-player table's panel and the table choice, from the main menu when no
// scene load is under way. The theme shop, the fortune wheel and the magic
// chest are not built, so their ads offer nothing.
#include "engine/Ads.h"

namespace houseoffers {

bool Available(engine::ads::Offer offer);
void Open(engine::ads::Offer offer);
// Installs the two above as the game's offers.
void Install();
// No offers (the advertising has gone).
void Remove();

}  // namespace houseoffers
