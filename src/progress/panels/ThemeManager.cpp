/*
 * Builds the shop's grids from the catalogues and keeps the stored choice, the tinted tile and the
 * bought lists in step. SetUp clones the template once per catalogue entry, and UpdateUI then
 * tints the tile at the stored choice. Taps arrive through Choose or BuyItem, and a finished
 * purchase through AddToBoughtItemList, which stores the id and rebuilds that grid. An item's id
 * doubles as its position in the catalogue and in the grid, so entries have to be listed in id
 * order from 0.
 */
#include "progress/panels/ThemeManager.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "progress/CardSpriteHolder.h"
#include "progress/UserPrefs.h"
#include "progress/panels/BuyItemManager.h"
#include "progress/panels/ThemeItem.h"
#include "shell/SceneController.h"

namespace {

// Maps a kind to its place in the four-entry arrays: value 1 gives 0. Value 0 gives -1, which
// Catalogue answers with an empty list and Grid with null.
int gridIndex(Enums::ThemeItem kind) { return int(kind) - 1; }

std::string itemName(int32_t id, Enums::ThemeItem kind) {
  return std::string(ThemeRules::KindName(kind)) + " " + std::to_string(id);
}

// The stored choice of a kind (the kind is one of the four).
const prefs::IntPref& choicePref(Enums::ThemeItem kind) {
  // The order must match gridIndex, as it must in Catalogue, Grid and looks; swapping two entries
  // would store one kind's choice under another.
  const std::array<const prefs::IntPref*, 4> prefs{&UserPrefs::CardFace, &UserPrefs::CardBack,
                                                   &UserPrefs::Background, &UserPrefs::Tabel};
  return *prefs[size_t(std::clamp(gridIndex(kind), 0, 3))];
}

}  // namespace

void ThemeManager::Start() {
  // All grids are built first, because UpdateUI can tint only tiles that exist.
  for (Enums::ThemeItem kind : ThemeRules::kKinds) SetUp(kind);
  UpdateUI();
}

const std::vector<Themes>& ThemeManager::Catalogue(Enums::ThemeItem kind) const {
  // Static, because the method returns a reference that must stay valid after the call.
  static const std::vector<Themes> none;
  const std::array<const std::vector<Themes>*, 4> lists{&CardFaces, &CardBack, &Background, &Tables};
  const int i = gridIndex(kind);
  return i >= 0 && i < 4 ? *lists[size_t(i)] : none;
}

engine::GameObject* ThemeManager::Grid(Enums::ThemeItem kind) const {
  const std::array<engine::GameObject*, 4> grids{CardFaceContent, CardBackContent, BackContent, TableContent};
  const int i = gridIndex(kind);
  return i >= 0 && i < 4 ? grids[size_t(i)] : nullptr;
}

std::vector<ThemeItem*> ThemeManager::Tiles(Enums::ThemeItem kind) const {
  std::vector<ThemeItem*> tiles;
  if (engine::GameObject* grid = Grid(kind))
    for (const auto& child : grid->children())
      if (!child->destroyed())
        if (auto* tile = child->GetComponent<ThemeItem>()) tiles.push_back(tile);
  return tiles;
}

void ThemeManager::SetUp(Enums::ThemeItem kind) {
  engine::GameObject* grid = Grid(kind);
  auto* model = ThemeItemTemplate ? ThemeItemTemplate->GetComponent<ThemeItem>() : nullptr;
  if (!grid || !model) return;
  // Tiles returns its own vector, so destroying objects does not disturb this loop.
  for (ThemeItem* old : Tiles(kind)) engine::GameObject::Destroy(old->gameObject());
  const std::string bought = engine::Settings::GetString(ThemeRules::BoughtListKey(kind));
  if (const auto problem = ThemeRules::ParseBoughtList(bought).problem; !problem.empty())
    engine::Log::Write("The bought " + std::string(ThemeRules::KindName(kind)) + " list \"" + bought +
                       "\" is read as far as it goes: " + problem);

  const std::vector<Themes>& list = Catalogue(kind);
  // The index is in range here: Grid has returned a grid, which it does only for indexes 0 to 3.
  const GridLook& look = looks[size_t(gridIndex(kind))];
  const int columns = look.columns > 0 ? look.columns : 1;
  const int count = int(list.size());
  // Rounds up, so a part-filled row counts: 10 items in 4 columns give (10 + 3) / 4 = 3 rows.
  const int rows = (count + columns - 1) / columns;
  if (engine::GameObject* frame = ThemeItemTemplate->child(0); frame && look.frame)
    if (auto* image = frame->GetComponent<engine::Image>()) image->sprite = look.frame;
  for (int i = 0; i < count; ++i) {
    const Themes& entry = list[size_t(i)];
    // The template itself is filled in and then cloned, so every field has to be set before
    // Instantiate. Afterwards the template still holds the last entry's values.
    model->id = entry.id;
    model->themeItem = entry.themeItem;
    model->isBuyable = entry.isBuyable;
    model->price = entry.price;
    model->sprite = entry.sprite;
    if (model->ItemImage) model->ItemImage->gameObject()->setSize(look.picture);
    ThemeItemTemplate->setSize(look.cell);
    // Rows from the top, each centred (the last one may be short).
    const int row = i / columns, column = i % columns;
    // With 10 items, 4 columns and a 240 by 320 cell, item 9 falls in row 2, column 1, where inRow
    // is min(4, 10 - 8) = 2. Its x is (1 - 0.5) * 240 = 120 and its y is (1 - 2) * 320 = -320.
    // Item 0 sits at -360, 320.
    const int inRow = std::min(columns, count - row * columns);
    ThemeItemTemplate->localPosition = {(float(column) - float(inRow - 1) / 2) * look.cell.x,
                                        (float(rows - 1) / 2 - float(row)) * look.cell.y, 0};
    engine::GameObject::Instantiate(*ThemeItemTemplate, grid);
  }
}

void ThemeManager::RefreshItems(int i) {
  if (i < 0 || i >= 4) {
    engine::Log::Write("RefreshItems: no grid " + std::to_string(i));
    return;
  }
  SetUp(ThemeRules::kKinds[i]);
  // The rebuilt tiles are new objects, so the chosen one has to be tinted again.
  UpdateUI();
}

void ThemeManager::UpdateUI() {
  for (Enums::ThemeItem kind : ThemeRules::kKinds) {
    const std::vector<ThemeItem*> tiles = Tiles(kind);
    // Every frame goes back to white first, so the previous choice loses its tint without anyone
    // remembering which it was.
    for (ThemeItem* tile : tiles)
      if (engine::GameObject* frame = tile->gameObject()->child(0))
        if (auto* image = frame->GetComponent<engine::Image>()) image->color = engine::Color::white();
    // Also guarantees that tile 0, the fallback below, exists.
    if (tiles.empty()) continue;
    const int32_t stored = choicePref(kind);
    const auto chosen = ThemeRules::CheckedChoice(stored, tiles.size());
    if (!chosen)
      engine::Log::Write("UpdateUI: the chosen " + itemName(stored, kind) + " is not one of the " +
                         std::to_string(tiles.size()) + " tiles: the first is shown");
    if (engine::GameObject* frame = tiles[size_t(chosen.value_or(0))]->gameObject()->child(0))
      if (auto* image = frame->GetComponent<engine::Image>()) image->color = selectedItemColor;
  }
}

void ThemeManager::Choose(int32_t id, Enums::ThemeItem kind) {
  const std::vector<Themes>& list = Catalogue(kind);
  // Refuses the id before anything is changed, so the stored choice and the card sprites stay as
  // they were.
  if (!ThemeRules::CheckedChoice(id, list.size())) {
    engine::Log::Write("The " + itemName(id, kind) + " is not in the shop: nothing is chosen");
    return;
  }
  switch (kind) {
    case Enums::ThemeItem::CardFace:
      CardSpriteHolder::cardFace = id;
      break;
    case Enums::ThemeItem::CardBack:
      CardSpriteHolder::cardBack = id;
      break;
    case Enums::ThemeItem::Background:
      CardSpriteHolder::background = id;
      break;
    case Enums::ThemeItem::Table:
      break;
  }
  // Stored before UpdateUI, which reads the choice back from the preference to find the tile to
  // tint.
  choicePref(kind) = id;
  UpdateUI();
  // The menu's own background changes at once; the table's felt shows at the next table.
  if (kind == Enums::ThemeItem::Background && SceneController::instance)
    SceneController::instance->ChangeBackground();
}

void ThemeManager::ChangeCardFaces(int i) { Choose(i, Enums::ThemeItem::CardFace); }
void ThemeManager::ChangeCardBacks(int i) { Choose(i, Enums::ThemeItem::CardBack); }
void ThemeManager::ChangeBackground(int i) { Choose(i, Enums::ThemeItem::Background); }
void ThemeManager::ChangeTable(int i) { Choose(i, Enums::ThemeItem::Table); }

void ThemeManager::BuyItem(int32_t id, Enums::ThemeItem kind) {
  const std::vector<Themes>& list = Catalogue(kind);
  if (!ThemeRules::CheckedChoice(id, list.size())) {
    engine::Log::Write("BuyItem: the " + itemName(id, kind) + " is not in the shop (" +
                       std::to_string(list.size()) + " items): nothing to buy");
    return;
  }
  // The check above keeps this index within the catalogue.
  const Themes& entry = list[size_t(id)];
  if (!entry.isBuyable || ThemeItem::IsBought(id, kind)) {
    Choose(id, kind);
    return;
  }
  // The item is handed over through BuyItemManager's static fields, which are set before the popup
  // is activated so that it opens on this item.
  BuyItemManager::id = id;
  BuyItemManager::cost = entry.price;
  BuyItemManager::themeItem = kind;
  if (!BuyItemPopup) return;
  if (auto* popup = BuyItemPopup->GetComponent<BuyItemManager>(); popup && popup->itemImage)
    popup->itemImage->sprite = entry.sprite;
  // Shown afresh: the popup offers what the balance allows for this item.
  BuyItemPopup->SetActive(false);
  BuyItemPopup->SetActive(true);
}

void ThemeManager::AddToBoughtItemList(int32_t id, Enums::ThemeItem kind) {
  const std::string_view key = ThemeRules::BoughtListKey(kind);
  if (key.empty()) return;
  // Keeps the ids that could be read and drops the rest of a damaged list, since the text is
  // written anew from these ids.
  ThemeRules::BoughtList list = ThemeRules::ParseBoughtList(engine::Settings::GetString(key));
  if (!list.problem.empty())
    engine::Log::Write("The bought " + std::string(ThemeRules::KindName(kind)) + " list is written anew (" +
                       list.problem + ")");
  // An id already in the list is not added twice, so repeating a purchase's call leaves the list's
  // ids unchanged.
  if (std::find(list.ids.begin(), list.ids.end(), id) == list.ids.end()) list.ids.push_back(id);
  engine::Settings::SetString(key, ThemeRules::FormatBoughtList(list.ids));
  // Comes after the write, because the new tiles look up the stored list to decide whether to show
  // a price tag.
  RefreshItems(gridIndex(kind));
}

void ThemeManager::OnCloned(const engine::CloneMap& map) {
  map.remap(CardFaceContent);
  map.remap(CardBackContent);
  map.remap(BackContent);
  map.remap(TableContent);
  map.remap(ThemeItemTemplate);
  map.remap(BuyItemPopup);
}
