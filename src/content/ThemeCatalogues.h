#pragma once
// The theme shop's catalogues: the card faces, backs, backgrounds and tables
// on sale, each listed in the order of its art (an item's id is its position
// in its list and in its grid, and the index of its picture).
#include <cstdint>
#include <vector>

#include "engine/ui/Widgets.h"
#include "progress/rules/ThemeRules.h"

// One item of a catalogue.
struct Themes {
  int32_t id = 0;
  Enums::ThemeItem themeItem = Enums::ThemeItem::CardFace;
  bool isBuyable = false;  // false: free
  int32_t price = 0;       // coins
  engine::SpriteRef sprite;
};

// The catalogue of one kind; empty for a value that is no kind.
const std::vector<Themes>& ThemeCatalogue(Enums::ThemeItem kind);
