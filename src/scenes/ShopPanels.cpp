/*
 * Builds the theme shop with its four tabbed grids, the tile template and the purchase popup, and
 * returns the function that opens it. ThemeManager, on an object outside the canvas layer,
 * receives the catalogues, the grids and the template. A tab's listener shows its grid and then
 * asks the manager to refresh that group. The same opening function goes to the caller, the house
 * ad's hook and the top bar's entry, so all of them start on the first tab.
 */
#include "scenes/ShopPanels.h"

#include <array>
#include <string>
#include <vector>

#include "content/ThemeCatalogues.h"
#include "engine/ui/Widgets.h"
#include "progress/CardSpriteHolder.h"
#include "progress/panels/BuyItemManager.h"
#include "progress/panels/ThemeItem.h"
#include "progress/panels/ThemeManager.h"
#include "progress/panels/UserProfileManager.h"
#include "scenes/RewardEntry.h"
#include "scenes/SceneKit.h"
#include "scenes/ShellObjects.h"
#include "services/HouseAdOffers.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using scenekit::image;
using scenekit::rect;
using shellobjects::keyedButton;
using shellobjects::keyedText;

namespace shoppanels {

namespace {

constexpr Color kCream{1, 0.95f, 0.85f, 1};
constexpr Vec2 kGridArea{1560, 560};
constexpr int kEntrySlot = 5;
// This order is the tab index used throughout: contents, tabs, looks and the number given to
// RefreshItems follow it. Reordering the keys alone would put captions over the wrong grids.
const std::array<const char*, 4> kTabKeys = {"shop_card_faces", "shop_card_backs", "shop_backgrounds",
                                             "shop_tables"};

// Lets the shop's house ad open the shop while the menu has one.
class ShopOffer : public engine::Component {
 public:
  // The opener comes in through the constructor because Awake already passes it on; setting the
  // field after AddComponent could be too late.
  explicit ShopOffer(std::function<void()> opener) : open(std::move(opener)) {}
  std::function<void()> open;

 protected:
  void Awake() override { houseoffers::SetShopOpener(open); }
  // The opener holds raw pointers to the menu's layer and tabs, so it is withdrawn with the menu.
  // Left in place, it would reach destroyed objects.
  void OnDestroy() override { houseoffers::SetShopOpener({}); }
};

// One tile: the selection frame (first child), the picture from the top, the
// price tag at the bottom.
GameObject* buildTileTemplate() {
  GameObject* tile = GameObject::CreateTemplate("ThemeItem");
  tile->setSize({210, 390});
  // Clear: the frame is the tile's look, but the whole tile takes the tap.
  image(tile, "", Color(0, 0, 0, 0.001f));
  auto* item = tile->AddComponent<ThemeItem>();
  // Anchored to all four corners with no size of its own, the frame follows the tile when that is
  // given another size.
  GameObject* selection = rect("Selection", tile, {0, 0});
  selection->anchorMin = {0, 0};
  selection->anchorMax = {1, 1};
  selection->sizeDelta = {0, 0};
  image(selection, "shop/frame-tall")->raycastTarget = false;
  // Anchor and pivot are both at the top edge, so -14 is the gap above the picture. In a tile 390
  // high it covers 14 to 290 from the top, clear of the price tag, which takes 10 to 62 from the
  // bottom.
  GameObject* picture = rect("Picture", tile, {180, 276}, {0, -14, 0}, {0.5f, 1});
  picture->pivot = {0.5f, 1};
  item->ItemImage = image(picture, "");
  item->ItemImage->preserveAspect = true;
  item->ItemImage->raycastTarget = false;
  GameObject* tag = rect("PriceTag", tile, {180, 52}, {0, 36, 0}, {0.5f, 0});
  image(tag, "", scenekit::kPlate)->raycastTarget = false;
  image(rect("Coin", tag, {40, 40}, {-64, 0, 0}), "coin")->raycastTarget = false;
  engine::Text* amount =
      scenekit::text("Amount", tag, {124, 46}, {22, 0, 0}, "", 32, scenekit::kGoldText, true);
  amount->alignment = engine::TextAlign::Left;
  amount->wrap = false;
  item->PriceTag = tag;
  tile->AddComponent<engine::Button>()->onClick.AddListener(item, &ThemeItem::OnClick);
  return tile;
}

GameObject* buildBuyPopup(GameObject* canvas, UserProfileManager* profile) {
  GameObject* panel = scenekit::popup("BuyItemPopup", canvas, {760, 700}, "");
  shellobjects::localize(panel->GetComponentInChildren<engine::Text>(), "buy_item");
  GameObject* layer = panel->parent();
  auto* buy = layer->AddComponent<BuyItemManager>();
  GameObject* picture = rect("Picture", panel, {400, 220}, {0, 45, 0});
  buy->itemImage = image(picture, "");
  buy->itemImage->preserveAspect = true;
  GameObject* price = rect("Price", panel, {260, 64}, {0, -110, 0});
  image(price, "", scenekit::kPlate);
  image(rect("Coin", price, {48, 48}, {-90, 0, 0}), "coin");
  buy->priceText = scenekit::text("Amount", price, {170, 56}, {30, 0, 0}, "", 38, scenekit::kGoldText, true);
  buy->priceText->alignment = engine::TextAlign::Left;

  // This button and the video button below have the same place on the panel, so only one of them
  // should be in view. The manager gets both objects to switch between them.
  engine::Button* purchase =
      keyedButton("BuyButton", panel, {300, 104}, {130, -265, 0}, "buy", "button/green");
  purchase->onClick.AddListener(buy, &BuyItemManager::BuyItem);
  buy->PurchaseItem = purchase->gameObject();
  engine::Button* watch =
      keyedButton("WatchVideoButton", panel, {320, 104}, {130, -265, 0}, "watch_video", "button/gold", 34);
  watch->onClick.AddListener(buy, &BuyItemManager::WatchVideoAd);
  buy->WatchVideo = watch->gameObject();
  // Said over the buttons when the coins fall short; shown with the video button.
  // On a phone's screen it is larger, in a wider line.
  const bool phone = engine::Screen::small;
  // As a child of the video button, the line counts from that button's centre: -130 cancels the
  // button's 130 and centres it on the panel, and 85 above -265 puts it at -180.
  keyedText("TooFewCoins", watch->gameObject(), phone ? engine::Vec2{740, 64} : engine::Vec2{660, 60},
            {-130, 85, 0}, "buy_too_few_coins", phone ? 31 : 28, kCream);
  // The popup reaches the profile only through this callback, and with a null profile the callback
  // does nothing.
  buy->onWatchVideo = [profile] {
    if (profile) profile->RewardWatchVideoAd();
  };
  keyedButton("CloseButton", panel, {220, 104}, {-200, -265, 0}, "close", "button/red", 34)
      ->onClick.AddListener([layer] { layer->SetActive(false); });
  layer->SetActive(false);
  return layer;
}

}  // namespace

std::function<void()> BuildThemeShop(GameObject* canvas, UserProfileManager* profile) {
  // The menu's holder of the chosen card art (the table has its own).
  GameObject::Create("CardSpriteHolder")->AddComponent<CardSpriteHolder>();

  GameObject* layer = rect("ShopLayer", canvas, scenekit::kCanvasSize);
  image(layer, "overlay", Color(1, 1, 1, 0.7f));
  // Below the top bar, which stays in sight with the balance.
  GameObject* panel = rect("ShopPanel", layer, {1680, 900}, {0, -60, 0});
  image(panel, "popup/panel");
  keyedText("Title", panel, {900, 80}, {0, 341, 0}, "shop", 48, Color::white(), true);
  keyedText("Hint", panel, {1400, 40}, {0, -398, 0}, "shop_hint", 26, kCream);

  GameObject* grids = rect("Grids", panel, kGridArea, {0, -92, 0});
  std::array<GameObject*, 4> contents{};
  // The four grids lie on top of each other, and all stay active until a tab's listener runs for
  // the first time.
  for (size_t i = 0; i < contents.size(); ++i) contents[i] = rect(std::string(kTabKeys[i]), grids, kGridArea);

  GameObject* holder = GameObject::Create("ThemeShop");
  auto* shop = holder->AddComponent<ThemeManager>();
  shop->CardFaces = ThemeCatalogue(Enums::ThemeItem::CardFace);
  shop->CardBack = ThemeCatalogue(Enums::ThemeItem::CardBack);
  shop->Background = ThemeCatalogue(Enums::ThemeItem::Background);
  shop->Tables = ThemeCatalogue(Enums::ThemeItem::Table);
  shop->CardFaceContent = contents[0];
  shop->CardBackContent = contents[1];
  shop->BackContent = contents[2];
  shop->TableContent = contents[3];
  shop->ThemeItemTemplate = buildTileTemplate();
  const engine::SpriteRef tall = engine::MakeSprite("shop/frame-tall");
  const engine::SpriteRef wide = engine::MakeSprite("shop/frame-wide");
  // One entry per tab, in tab order: the card faces and backs use the tall frame, the backgrounds
  // and tables the wide one.
  shop->looks = {{{7, {214, 400}, {184, 282}, tall},
                  {6, {240, 400}, {184, 282}, tall},
                  {3, {480, 280}, {396, 210}, wide},
                  {3, {480, 280}, {396, 210}, wide}}};

  // The tabs: one grid in view at a time, its own tab not clickable.
  std::array<engine::Button*, 4> tabs{};
  // The centres fall at -570, -190, 190 and 570, so tabs 360 wide stand 20 apart.
  for (size_t i = 0; i < tabs.size(); ++i)
    tabs[i] = keyedButton(std::string("Tab") + std::to_string(i), panel, {360, 84},
                          {-570.0f + 380 * float(i), 226, 0}, kTabKeys[i], "button/blue", 32);
  // A separate loop is needed because the lambda copies the tabs array. Added in the loop above,
  // the first listener would hold null pointers for the later tabs and use them.
  for (size_t i = 0; i < tabs.size(); ++i) {
    // The listener sees every tab, made by now.
    tabs[i]->onClick.AddListener([contents, tabs, shop, i] {
      for (size_t k = 0; k < contents.size(); ++k) {
        contents[k]->SetActive(k == i);
        tabs[k]->interactable = k != i;
      }
      // Refreshing comes after the switch, so the chosen grid is already active when its items are
      // updated.
      shop->RefreshItems(int(i));
    });
  }
  scenekit::iconButton("CloseButton", panel, {92, 92}, {790, 400, 0}, "icon/close")
      ->onClick.AddListener([layer] { layer->SetActive(false); });

  shop->BuyItemPopup = buildBuyPopup(canvas, profile);
  layer->SetActive(false);

  // Running the first tab's listener, not just showing the layer, puts the shop in a known state
  // at each opening: card faces in view and refreshed, whichever tab was used last.
  const std::function<void()> open = [layer, tabs] {
    layer->SetActive(true);
    tabs[0]->onClick.Invoke();
  };
  // Placed on the holder, which stays active while the shop's layer is hidden.
  holder->AddComponent<ShopOffer>(open);
  // The shop lies under the top bar, whose balance stays in sight, and opens
  // from the bar's reward row.
  if (GameObject* bar = canvas->FindChild("TopBar")) {
    // The layer was created after the bar and would cover it; taking the bar's index moves it
    // beneath.
    layer->SetSiblingIndex(bar->GetSiblingIndex());
    // With an empty `ready`, the badge counts as not ready and its mark stays hidden.
    rewardentry::BuildRewardEntry(bar, kEntrySlot, "ShopButton", "shop", open, {});
  }
  return open;
}

}  // namespace shoppanels
