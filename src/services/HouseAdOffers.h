#pragma once
// What the house ads may open in this game (engine::ads::Offers): the
// 8-player table's panel, the table choice, the theme shop and the reward
// panels (the coin ads: the full magic chest, else the fortune wheel), from
// the main menu when no scene load is under way.
#include <functional>

#include "engine/Ads.h"

namespace houseoffers {

bool Available(engine::ads::Offer offer);
void Open(engine::ads::Offer offer);
// What the coin ads open: the menu that builds the reward panels says whether
// it can open one now and opens it (empty functions: nothing).
void SetRewardPanels(std::function<bool()> available, std::function<void()> open);
// How the main menu's theme shop opens, set by the shop while it exists and
// cleared (empty) when it goes.
void SetShopOpener(std::function<void()> open);
// Installs the two above as the game's offers.
void Install();
// No offers (the advertising has gone).
void Remove();

}  // namespace houseoffers
