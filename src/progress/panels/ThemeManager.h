#pragma once
// The theme shop: four grids of items (card faces, card backs, backgrounds,
// tables) built from the catalogues on the first frame, the chosen item of
// each kind tinted, and the choices and purchases stored at once. A choice is
// seen at once in the menu (its background) and by the next table (faces,
// back, table art).
#include <array>
#include <cstdint>
#include <vector>

#include "content/ThemeCatalogues.h"
#include "engine/Component.h"
#include "engine/Singleton.h"
#include "engine/ui/Widgets.h"
#include "progress/rules/ThemeRules.h"

class ThemeItem;

class ThemeManager : public engine::Component, public engine::Singleton<ThemeManager> {
 public:
  // The catalogues (the scene fills them).
  std::vector<Themes> CardFaces;
  std::vector<Themes> CardBack;
  std::vector<Themes> Background;
  std::vector<Themes> Tables;
  // The grids.
  engine::GameObject* CardFaceContent = nullptr;
  engine::GameObject* CardBackContent = nullptr;
  engine::GameObject* BackContent = nullptr;
  engine::GameObject* TableContent = nullptr;
  // One tile, carrying a ThemeItem; its first child's image shows the choice.
  engine::GameObject* ThemeItemTemplate = nullptr;
  // The purchase popup, carrying a BuyItemManager.
  engine::GameObject* BuyItemPopup = nullptr;
  engine::Color selectedItemColor{0.2f, 1, 0.2f, 1};
  // How each grid lays its tiles out (0 faces .. 3 tables): tiles a row, the
  // room of a tile, the size of its picture and the picture of its selection
  // frame (none: the template's).
  struct GridLook {
    int columns = 4;
    engine::Vec2 cell{240, 320};
    engine::Vec2 picture{180, 240};
    engine::SpriteRef frame;
  };
  std::array<GridLook, 4> looks;

  void ChangeCardFaces(int i);
  void ChangeCardBacks(int i);
  void ChangeBackground(int i);
  void ChangeTable(int i);
  // Chooses item `id` of `kind` (one of the four above).
  void Choose(int32_t id, Enums::ThemeItem kind);
  // Opens the purchase popup for the item; an item that is not in its
  // catalogue opens nothing (debug log), a free or bought one is chosen.
  void BuyItem(int32_t id, Enums::ThemeItem kind);
  // Writes the kind's bought list with `id` appended, then rebuilds its grid.
  void AddToBoughtItemList(int32_t id, Enums::ThemeItem kind);
  void UpdateUI();
  // Rebuilds one grid: 0 faces, 1 backs, 2 backgrounds, 3 tables.
  void RefreshItems(int i);

  const std::vector<Themes>& Catalogue(Enums::ThemeItem kind) const;
  engine::GameObject* Grid(Enums::ThemeItem kind) const;
  // The tiles of a grid in order (tiles on their way out left aside).
  std::vector<ThemeItem*> Tiles(Enums::ThemeItem kind) const;

 protected:
  void Awake() override { MakeSingleton(this); }
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void SetUp(Enums::ThemeItem kind);
};
