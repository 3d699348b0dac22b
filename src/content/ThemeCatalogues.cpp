#include "content/ThemeCatalogues.h"

#include <string>

namespace {

// Prices against the stakes: a new player holds 10,000 coins and plays for
// 1,000 a deal (a won deal brings 1,000 more than the stake), the chest gives
// 50 to 800. The first item of each kind is free, and so is the four-colour
// face set (the settings offer it as a switch); the cheapest item costs about
// two won deals, the dearest a good run at higher stakes.
struct Offer {
  int32_t price;  // 0: free
  std::string sprite;
};

// A face set is shown by its king of hearts (court cards differ most).
std::string faceSprite(int choice) {
  return "face/" + std::to_string(ThemeRules::FaceArtSet(choice)) + "/37";
}

std::vector<Themes> catalogue(Enums::ThemeItem kind, const std::vector<Offer>& offers) {
  std::vector<Themes> list;
  for (size_t i = 0; i < offers.size(); ++i)
    list.push_back(
        {int32_t(i), kind, offers[i].price > 0, offers[i].price, engine::MakeSprite(offers[i].sprite)});
  return list;
}

}  // namespace

const std::vector<Themes>& ThemeCatalogue(Enums::ThemeItem kind) {
  using K = Enums::ThemeItem;
  static const std::vector<Themes> faces = catalogue(K::CardFace, {{0, faceSprite(0)},
                                                                   {2000, faceSprite(1)},
                                                                   {3500, faceSprite(2)},
                                                                   {5000, faceSprite(3)},
                                                                   {8000, faceSprite(4)},
                                                                   {0, faceSprite(5)},
                                                                   {12000, faceSprite(6)}});
  static const std::vector<Themes> backs = catalogue(K::CardBack, {{0, "back/0"},
                                                                   {1500, "back/1"},
                                                                   {2500, "back/2"},
                                                                   {4000, "back/3"},
                                                                   {6000, "back/4"},
                                                                   {9000, "back/5"}});
  static const std::vector<Themes> backgrounds = catalogue(K::Background, {{0, "background/0"},
                                                                           {3000, "background/1"},
                                                                           {5000, "background/2"},
                                                                           {7500, "background/3"},
                                                                           {10000, "background/4"}});
  static const std::vector<Themes> tables = catalogue(
      K::Table,
      {{0, "table/0"}, {2500, "table/1"}, {4500, "table/2"}, {7000, "table/3"}, {10000, "table/4"}});
  static const std::vector<Themes> none;
  switch (kind) {
    case K::CardFace:
      return faces;
    case K::CardBack:
      return backs;
    case K::Background:
      return backgrounds;
    case K::Table:
      return tables;
  }
  return none;
}
