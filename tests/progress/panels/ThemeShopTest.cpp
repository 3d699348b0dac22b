// The theme shop's components on a small shop: a tile template, four grids,
// the purchase popup, and catalogues where every face but the first costs 500.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/ui/Widgets.h"
#include "progress/CardSpriteHolder.h"
#include "progress/UserPrefs.h"
#include "progress/panels/BuyItemManager.h"
#include "progress/panels/ThemeItem.h"
#include "progress/panels/ThemeManager.h"
#include "shell/ShellFixture.h"

namespace {

using engine::GameObject;
using Kind = Enums::ThemeItem;

// Records which keys each outermost batch wrote.
class BatchRecorder final : public engine::SettingsStore {
 public:
  std::optional<Value> get(std::string_view key) const override { return memory_.get(key); }
  // Only writes inside a batch are recorded. One made outside still reaches memory but is missing
  // from `batches`, which is how a payment stored on its own would be noticed.
  void set(std::string_view key, const Value& value) override {
    memory_.set(key, value);
    if (depth_ > 0) batches.back().insert(std::string(key));
  }
  void remove(std::string_view key) override { memory_.remove(key); }
  void beginBatch() override {
    // Only the outermost begin adds an entry, so nested batches count as the one write they end up
    // in.
    if (depth_++ == 0) batches.emplace_back();
  }
  void endBatch() override { --depth_; }

  std::vector<std::set<std::string>> batches;

 private:
  engine::MemorySettingsStore memory_;
  int depth_ = 0;
};

std::vector<Themes> catalogue(Kind kind, int count, int price) {
  std::vector<Themes> list;
  // Ids follow the list positions. Item 0 has its flag off and costs nothing, so each catalogue
  // has one item that can be chosen without buying.
  for (int i = 0; i < count; ++i)
    list.push_back({i, kind, i > 0, i > 0 ? price : 0, engine::MakeSprite("item/" + std::to_string(i))});
  return list;
}

class ThemeShopTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    engine::Settings::SetStore(store);
    // These are statics and outlive a test, so they are cleared both before and after.
    CardSpriteHolder::cardFace = CardSpriteHolder::cardBack = CardSpriteHolder::background = 0;
  }
  void TearDown() override {
    CardSpriteHolder::cardFace = CardSpriteHolder::cardBack = CardSpriteHolder::background = 0;
    ShellTest::TearDown();
  }

  // Builds the shop and runs its first frame.
  void open() {
    // The tiles take prices and choices from the store when they are built, so a test sets its
    // coins, bought lists and choices before calling open().
    GameObject* root = GameObject::Create("Shop");
    GameObject* tile = GameObject::CreateTemplate("Tile");
    auto* item = tile->AddComponent<ThemeItem>();
    // Must stay the tile's first child, because tinted() reads the selection colour from child(0).
    GameObject::Create("Selection", tile)->AddComponent<engine::Image>();
    item->ItemImage = GameObject::Create("Picture", tile)->AddComponent<engine::Image>();
    item->PriceTag = GameObject::Create("PriceTag", tile);
    GameObject::Create("Amount", item->PriceTag)->AddComponent<engine::Text>();

    GameObject* popup = GameObject::Create("BuyItemPopup", root);
    buy = popup->AddComponent<BuyItemManager>();
    buy->PurchaseItem = GameObject::Create("Buy", popup);
    buy->WatchVideo = GameObject::Create("Watch", popup);
    popup->SetActive(false);

    shop = root->AddComponent<ThemeManager>();
    // The four prices differ, so a tile or purchase that took its price from the wrong catalogue
    // would show a wrong amount.
    shop->CardFaces = catalogue(Kind::CardFace, 7, 500);
    shop->CardBack = catalogue(Kind::CardBack, 6, 700);
    shop->Background = catalogue(Kind::Background, 5, 900);
    shop->Tables = catalogue(Kind::Table, 5, 1100);
    shop->CardFaceContent = GameObject::Create("Faces", root);
    shop->CardBackContent = GameObject::Create("Backs", root);
    shop->BackContent = GameObject::Create("Backgrounds", root);
    shop->TableContent = GameObject::Create("Tables", root);
    shop->ThemeItemTemplate = tile;
    shop->BuyItemPopup = popup;
    step();
  }

  // Asks the shop for its tiles on each call, since a purchase rebuilds the grid. at() throws on a
  // missing tile instead of reading past the end.
  ThemeItem* tile(Kind kind, int i) const { return shop->Tiles(kind).at(size_t(i)); }
  bool priced(Kind kind, int i) const { return tile(kind, i)->PriceTag->activeSelf(); }
  // The tiles tinted as chosen.
  std::vector<int> tinted(Kind kind) const {
    // Collects every tinted tile, so comparing with {3} also proves that the tile chosen before
    // has lost its tint.
    std::vector<int> out;
    const auto tiles = shop->Tiles(kind);
    for (size_t i = 0; i < tiles.size(); ++i)
      if (tiles[i]->gameObject()->child(0)->GetComponent<engine::Image>()->color == shop->selectedItemColor)
        out.push_back(int(i));
    return out;
  }
  bool popupShown() const { return shop->BuyItemPopup->activeSelf(); }

  std::shared_ptr<BatchRecorder> store = std::make_shared<BatchRecorder>();
  ThemeManager* shop = nullptr;
  BuyItemManager* buy = nullptr;
};

TEST_F(ThemeShopTest, BuyingFaceThreeForFiveHundredWithEightHundredChoosesItAndDropsItsPrice) {
  UserPrefs::Coins = 800;
  open();
  ASSERT_EQ(shop->Tiles(Kind::CardFace).size(), 7u);
  EXPECT_TRUE(priced(Kind::CardFace, 3));
  EXPECT_EQ(tile(Kind::CardFace, 3)->PriceTag->GetComponentInChildren<engine::Text>()->text, "500");

  // Face 3 is not bought yet, so the click opens the popup and leaves its price in the static
  // cost. 800 coins cover 500, so Buy is shown and the video is not.
  tile(Kind::CardFace, 3)->OnClick();
  ASSERT_TRUE(popupShown());
  EXPECT_EQ(BuyItemManager::cost, 500);
  EXPECT_TRUE(buy->PurchaseItem->activeSelf());
  EXPECT_FALSE(buy->WatchVideo->activeSelf());

  // Forgets the batches written so far, so that the count below covers the purchase alone.
  store->batches.clear();
  buy->BuyItem();
  EXPECT_EQ(UserPrefs::Coins, 300);
  // Two keys that look alike: "CardFace" lists the bought ids, each followed by a comma, while
  // "card_Face" holds the one chosen id.
  EXPECT_EQ(engine::Settings::GetString("CardFace"), "3,");
  EXPECT_EQ(UserPrefs::CardFace, 3);
  EXPECT_EQ(CardSpriteHolder::cardFace, 3);
  EXPECT_FALSE(popupShown());
  step();
  EXPECT_FALSE(priced(Kind::CardFace, 3)) << "the rebuilt grid";
  EXPECT_EQ(tinted(Kind::CardFace), std::vector<int>{3});
  // Paid, recorded and chosen in one stored write.
  ASSERT_EQ(store->batches.size(), 1u);
  EXPECT_EQ(store->batches[0], (std::set<std::string>{"coin", "CardFace", "card_Face"}));

  // A second click on "Buy" (the popup still in hand) pays nothing more.
  buy->BuyItem();
  EXPECT_EQ(UserPrefs::Coins, 300);
  EXPECT_EQ(engine::Settings::GetString("CardFace"), "3,");
}

TEST_F(ThemeShopTest, ThePopupWithTooFewCoinsOffersOnlyTheVideoAndBuyingAnywayDoesNothing) {
  UserPrefs::Coins = 400;
  open();
  tile(Kind::CardFace, 3)->OnClick();
  ASSERT_TRUE(popupShown());
  EXPECT_FALSE(buy->PurchaseItem->activeSelf());
  EXPECT_TRUE(buy->WatchVideo->activeSelf());
  // Called although the Buy button is hidden: BuyItem has to compare balance and cost itself, or
  // the face would be handed over for 400 coins.
  buy->BuyItem();
  EXPECT_EQ(UserPrefs::Coins, 400);
  EXPECT_EQ(engine::Settings::GetString("CardFace"), "");
  EXPECT_EQ(UserPrefs::CardFace, 0);

  bool video = false;
  buy->onWatchVideo = [&video] { video = true; };
  buy->WatchVideoAd();
  EXPECT_FALSE(popupShown());
  EXPECT_TRUE(video);
}

TEST_F(ThemeShopTest, FreeAndBoughtItemsAreChosenOnTapWithoutThePopup) {
  UserPrefs::Coins = 5000;
  engine::Settings::SetString("CardBack", "2,5,");
  open();
  // Ids 2 and 5 are in the bought list and 0 is free, which leaves price tags on 1, 3 and 4.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(priced(Kind::CardBack, i), i != 0 && i != 2 && i != 5) << i;
  EXPECT_EQ(tinted(Kind::CardBack), std::vector<int>{0});

  tile(Kind::CardBack, 5)->OnClick();
  EXPECT_FALSE(popupShown());
  EXPECT_EQ(UserPrefs::CardBack, 5);
  EXPECT_EQ(CardSpriteHolder::cardBack, 5);
  // No step() comes before this check: a choice has to retint the tiles at once, without waiting
  // for a frame.
  EXPECT_EQ(tinted(Kind::CardBack), std::vector<int>{5});

  tile(Kind::Table, 0)->OnClick();
  EXPECT_FALSE(popupShown());
  EXPECT_EQ(UserPrefs::Tabel, 0);
  EXPECT_EQ(UserPrefs::Coins, 5000) << "nothing was paid";
}

TEST_F(ThemeShopTest, ACorruptBoughtListIsReadAsFarAsItGoesAndWrittenBackWhole) {
  UserPrefs::Coins = 5000;
  // The middle entry is no number. It must be skipped without losing the ids on either side of it.
  engine::Settings::SetString("Background", "2,x,4");
  engine::LogCapture log;
  open();
  EXPECT_FALSE(priced(Kind::Background, 2));
  EXPECT_FALSE(priced(Kind::Background, 4)) << "the last id counts without its comma";
  EXPECT_TRUE(priced(Kind::Background, 3));
  bool said = false;
  for (const std::string& line : log.lines()) said = said || line.find("2,x,4") != std::string::npos;
  EXPECT_TRUE(said) << "the corrupt list is named in the debug log";

  tile(Kind::Background, 3)->OnClick();
  buy->BuyItem();
  // The ids that could be read keep their order, the new one goes at the end, and the bad entry is
  // gone. Face value paid is 900, so 5000 becomes 4100.
  EXPECT_EQ(engine::Settings::GetString("Background"), "2,4,3,");
  EXPECT_EQ(UserPrefs::Coins, 4100);
  EXPECT_EQ(UserPrefs::Background, 3);
  EXPECT_EQ(CardSpriteHolder::background, 3);
}

TEST_F(ThemeShopTest, ItemsOutsideTheCataloguesAreRefusedAndBadChoicesTintTheFirstTile) {
  UserPrefs::Coins = 5000;
  // There are seven faces, so 9 lies past the end, and -2 below lies before the start of the
  // tables. Neither may be used as an index.
  UserPrefs::CardFace = 9;
  UserPrefs::Tabel = -2;
  engine::LogCapture log;
  open();
  EXPECT_EQ(tinted(Kind::CardFace), std::vector<int>{0});
  EXPECT_EQ(tinted(Kind::Table), std::vector<int>{0});
  EXPECT_FALSE(log.lines().empty());

  // A marker that matches no catalogue price, so a change shows that a refused item's price was
  // looked up. Id 7 is the first one past the seven faces.
  BuyItemManager::cost = 123;
  for (int id : {7, 9, -1}) {
    shop->BuyItem(id, Kind::CardFace);
    EXPECT_FALSE(popupShown()) << id;
    EXPECT_EQ(BuyItemManager::cost, 123) << "no price read past the list";
  }
  // Kind 9 belongs to none of the four catalogues, so it has to be refused even though item 0
  // exists in each of them.
  shop->BuyItem(0, Kind(9));
  EXPECT_FALSE(popupShown());
  // The card backs run from 0 to 5, so 6 is the first position outside the list.
  shop->ChangeCardBacks(6);
  EXPECT_EQ(UserPrefs::CardBack, 0) << "a choice outside the list is never stored";
  EXPECT_EQ(UserPrefs::Coins, 5000);
}

}  // namespace
