/*
 * Builds the main menu in one pass and wires its widgets to the components that run it. Helpers
 * create one region each, hang click handlers on its buttons and store pointers in MenuBehavior,
 * UserProfileManager, Settings or SoundManager, which later fill in texts and open or close
 * panels. Handlers capture raw pointers to objects of this scene, so they are meant to live no
 * longer than it does. Creation order matters twice: the profile must exist before the services,
 * and later children of the canvas lie over earlier ones.
 */
#include "scenes/MainMenuScene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "content/HowToPlay.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Widgets.h"
#include "progress/UserDP.h"
#include "progress/panels/UserProfileManager.h"
#include "scenes/MoreGamesPanels.h"
#include "scenes/ProfilePanels.h"
#include "scenes/QuestPanels.h"
#include "scenes/SceneKit.h"
#include "scenes/ShellObjects.h"
#include "scenes/ShopPanels.h"
#include "scenes/WheelChestPanels.h"
#include "services/Admanager.h"
#include "shell/CustomeTable.h"
#include "shell/HowToPlay.h"
#include "shell/LocalizationManager.h"
#include "shell/MenuBehavior.h"
#include "shell/Settings.h"
#include "shell/SoundManager.h"
#include "shell/rules/StakeRules.h"
#include "table/DealResumeOffer.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using scenekit::image;
using scenekit::rect;
using shellobjects::keyedButton;
using shellobjects::keyedText;

namespace {

constexpr Color kCream{1, 0.95f, 0.85f, 1};
// Where the strip rests with all four pack tiles in view.
constexpr float kStripRestX = -841;
// Tile centres in the strip's own space. With the strip at kStripRestX the outer ones land at 95 -
// 841 = -746 and 1587 - 841 = 746, so the row rests centred on the canvas. Changing one of these
// constants means rechecking the other.
constexpr std::array<float, 4> kTileX{95, 587, 1087, 1587};

// Shows the stake of the menu's tables, from the balance as the scene starts
// (a first start writes the starting balance as the scene is created).
class StakeLabel : public engine::Component {
 protected:
  void Start() override {
    // Read once, at start: the label does not follow the balance while the scene stays open. On an
    // object without a Text nothing happens.
    if (auto* t = GetComponent<engine::Text>())
      t->text = LocalizationManager::Number(MenuBehavior::chooseBootValue());
  }
};

// A toggle with a keyed caption to the right of its switch.
engine::Toggle* keyedToggle(const std::string& name, GameObject* parent, Vec2 size, Vec3 pos,
                            const std::string& key, bool on, float fontSize = 32) {
  GameObject* g = rect(name, parent, size, pos);
  auto* toggle = g->AddComponent<engine::Toggle>();
  toggle->isOn = on;
  // The switch is taken as 1.8 times as wide as high, at 0.9 of the row's height, plus a gap of
  // 16. A 340 by 56 row gives 56 * 0.9 * 1.8 + 16, about 107, which leaves about 233 for the
  // caption; moving the caption right by half the switch width puts it flush with the row's right
  // edge. The min keeps the switch inside a narrow row.
  const float switchWidth = std::min(size.y, size.x / 1.8f) * 0.9f * 1.8f + 16;
  engine::Text* caption = keyedText("Label", g, {size.x - switchWidth, size.y}, {switchWidth / 2, 0, 0}, key,
                                    fontSize, kCream, true);
  caption->alignment = engine::TextAlign::Left;
  return toggle;
}

// Toggles of which exactly one is on: turning one on turns the others off;
// the one that is on cannot be turned off by itself.
void exclusive(const std::vector<engine::Toggle*>& toggles) {
  for (engine::Toggle* t : toggles) {
    // The list is captured by value because callers pass temporaries such as {classic, expertOn};
    // a reference would dangle by the time a switch is clicked. The group's first state is not
    // checked here, so callers must build it with exactly one switch on.
    t->onValueChanged.AddListener([t, toggles](bool on) {
      if (on) {
        for (engine::Toggle* other : toggles)
          if (other != t && other->isOn) other->SetIsOn(false);
      } else {
        // Being turned off has two causes. If a sibling was just turned on, the scan finds it and
        // the switch stays off; if the player clicked the lone one that was on, the scan finds
        // none and it goes back on.
        bool any = false;
        for (engine::Toggle* other : toggles) any = any || other->isOn;
        if (!any) t->SetIsOn(true);
      }
    });
  }
}

// ---- the top bar: avatar, name, balance, sound and settings

void buildTopBar(GameObject* canvas, UserProfileManager* profile, SoundManager* sound,
                 GameObject* settingsLayer, Settings* settings, MenuBehavior* menu) {
  // Anchored to the top edge: a centre 65 below it is half the height of 130, so the bar sits
  // flush with the top.
  GameObject* bar = rect("TopBar", canvas, {1920, 130}, {0, -65, 0}, {0.5f, 1});
  image(bar, "", Color(0.02f, 0.04f, 0.05f, 0.55f))->raycastTarget = false;

  GameObject* avatar = rect("Avatar", bar, {104, 104}, {-880, 0, 0});
  // Avatar, name and balance are built with a default picture and empty texts; the pointers stored
  // in the profile are what lets it fill them in.
  profile->mainCanvas_myProfile_image = image(avatar, "avatar/0");
  image(rect("Ring", avatar, {118, 118}), "ring", scenekit::kGoldText)->raycastTarget = false;
  engine::Text* name = scenekit::text("UserName", bar, {460, 70}, {-570, 0, 0}, "", 40, Color::white(), true);
  name->alignment = engine::TextAlign::Left;
  profile->mainCanvas_userName_text = name;

  GameObject* wallet = rect("Wallet", bar, {360, 84}, {520, 0, 0});
  image(wallet, "", scenekit::kPlate);
  image(rect("Coin", wallet, {68, 68}, {-138, 0, 0}), "coin");
  engine::Text* coins =
      scenekit::text("Coins", wallet, {250, 64}, {38, 0, 0}, "", 42, scenekit::kGoldText, true);
  coins->alignment = engine::TextAlign::Left;
  profile->mainCanvas_totalCoins_text = coins;

  // The coin burst of the reward features, over the balance.
  GameObject* burst = rect("CoinExplosion", wallet, {10, 10}, {-138, 0, 0});
  auto* fx = burst->AddComponent<engine::ParticleEffect>();
  fx->kind = "coins";
  // The burst waits inactive and does not play merely by being enabled, so whoever uses
  // menu->CoinExplosion has to switch the object on and start the effect.
  fx->playOnEnable = false;
  burst->SetActive(false);
  menu->CoinExplosion = burst;

  engine::Button* soundButton =
      scenekit::iconButton("SoundButton", bar, {92, 92}, {760, 0, 0}, "icon/sound-on");
  sound->volumeImage = soundButton->gameObject()->GetComponent<engine::Image>();
  // The order counts: entry 0 is the muted icon, entry 1 the sounding one. The image they belong
  // to is the button's own.
  sound->volumeSprite = {engine::MakeSprite("icon/sound-off"), engine::MakeSprite("icon/sound-on")};
  // The button and the settings switch say the same thing.
  soundButton->onClick.AddListener([sound, settings] {
    // The status changes first, so that the switch in the settings is given the new value and not
    // the old one.
    sound->changeStatus();
    if (settings->audioToggle) settings->audioToggle->SetIsOn(SoundManager::soundStatus);
  });

  engine::Button* gear = scenekit::iconButton("SettingsButton", bar, {92, 92}, {870, 0, 0}, "icon/settings");
  gear->onClick.AddListener([settingsLayer, settings] {
    // Opening mirrors closing: here the layer is switched on before the panel is told to open, and
    // the close handlers tell the panel first and switch the layer off last.
    settingsLayer->SetActive(true);
    settings->TogglePanel(true);
  });
}

// ---- the pack tiles on the sliding strip, each with its option panel

// The computer players' level: a caption and two switches, Classic and
// Expert, of which one is on; the menu keeps every such pair showing the
// stored choice. Switches wider than half the row stand one above the other
// under the caption. Returns the row's object.
GameObject* botLevelChoice(GameObject* parent, MenuBehavior* menu, Vec2 size, Vec3 pos, float captionWidth,
                           float switchWidth, float fontSize) {
  // Three layouts come out of the sizes. A positive captionWidth puts the caption left of the
  // switches; zero or less puts it above, with the switches side by side if both fit in the row,
  // else stacked. For instance 380 wide with switches of 190 fits exactly and stays side by side,
  // while switches of 380 are stacked.
  GameObject* row = rect("ComputerPlayers", parent, size, pos);
  const bool captionAbove = captionWidth <= 0;
  const bool stacked = captionAbove && switchWidth * 2 > size.x;
  const float captionH = captionAbove ? size.y * (stacked ? 0.3f : 0.42f) : size.y;
  // Whatever height the caption leaves is shared by the rows of switches. In the stacked case a
  // row 150 high gives the caption 45 and each switch 52.5; with the caption at the side the
  // switches get the full height.
  const float switchesH = (captionAbove ? size.y - captionH : size.y) / (stacked ? 2.0f : 1.0f);
  engine::Text* caption = keyedText(
      "Caption", row, {captionAbove ? size.x : captionWidth, captionH},
      captionAbove ? Vec3{0, size.y / 2 - captionH / 2, 0} : Vec3{-size.x / 2 + captionWidth / 2, 0, 0},
      "computer_players", fontSize, scenekit::kGoldText, true);
  caption->alignment = captionAbove ? engine::TextAlign::Center : engine::TextAlign::Left;
  // Left edge of the first switch. In the private table's row of 1000 with a caption of 360 it is
  // -500 + 360 = -140, so switches of 300 have their centres at 10 and 310.
  const float left = captionAbove ? -size.x / 2 : -size.x / 2 + captionWidth;
  const float y = captionAbove ? -size.y / 2 + switchesH / 2 : 0;
  // Both switches start from the stored level, so exactly one is on, as exclusive() needs.
  const bool expert = MenuBehavior::StoredBotLevel() == Enums::BotLevel::Expert;
  const Vec3 classicAt = stacked ? Vec3{0, y + switchesH, 0} : Vec3{left + switchWidth / 2, y, 0};
  const Vec3 expertAt = stacked ? Vec3{0, y, 0} : Vec3{left + switchWidth * 1.5f, y, 0};
  engine::Toggle* classic =
      keyedToggle("Classic", row, {switchWidth, switchesH}, classicAt, "bots_classic", !expert, fontSize);
  engine::Toggle* expertOn =
      keyedToggle("Expert", row, {switchWidth, switchesH}, expertAt, "bots_expert", expert, fontSize);
  exclusive({classic, expertOn});
  // One listener is enough for the pair: Expert going on means Expert, and Expert going off means
  // Classic, since one of the two is on.
  expertOn->onValueChanged.AddListener(
      [menu](bool on) { menu->SetBotLevel(on ? Enums::BotLevel::Expert : Enums::BotLevel::Classic); });
  // Collects the pairs of the whole menu, one from each of the four tiles and one from the private
  // table, so that a choice made in one can be shown in the others.
  menu->botLevelSwitches.push_back({classic, expertOn});
  return row;
}

GameObject* buildOptionPanel(GameObject* tile, int packs, MenuBehavior* menu) {
  // Over the card backs, reaching below the tile: the tile's players and
  // stake stay in sight above it. On a phone's screen, where its texts are
  // larger, it covers the whole tile.
  const bool phone = engine::Screen::small;
  // The panel is placed by its top edge, its centre lying half the height below. Normally the top
  // is at 28, just under the stake row, whose lower edge is 58 - 28 = 30. On a small screen it is
  // at 240, the top edge of the 480-high tile. Moving the stake row means moving this edge too.
  const float kHeight = phone ? 610 : 384;
  const float top = phone ? 240 : 28;
  GameObject* panel = rect("Options", tile, {396, kHeight}, {0, top - kHeight / 2, 0});
  image(panel, "", Color(0.03f, 0.07f, 0.06f, 0.98f));
  panel->AddComponent<engine::CanvasGroup>();
  auto* animator = panel->AddComponent<engine::Animator>();
  // The closing clip shrinks the panel a little and fades it out through the CanvasGroup added
  // above. Its length comes from MenuBehavior so that the clip and the menu's own timing of the
  // close cannot drift apart.
  engine::AnimationClip& close = animator->clips["Close"];
  close.duration = MenuBehavior::kCloseSeconds;
  close.scaleTo = {0.9f, 0.9f, 1};
  close.alphaTo = 0;

  // One pack has no jokers: its switch shows off and cannot be turned on.
  engine::Toggle* jokers = keyedToggle("WithJokers", panel, phone ? Vec2{360, 60} : Vec2{340, 56},
                                       {0, phone ? 270.0f : 158.0f, 0}, "with_jokers", packs != 1, phone ? 34 : 32);
  // Turning the switch off is not enough for one pack; it is also locked, so a click cannot ask
  // for jokers there.
  jokers->interactable = packs != 1;
  if (phone)
    botLevelChoice(panel, menu, {380, 150}, {0, 160, 0}, 0, 380, 32);
  else
    botLevelChoice(panel, menu, {380, 86}, {0, 90, 0}, 0, 190, 24);
  // Packs and mode are folded into one number for OnClick: Katte is odd and Hide the even number
  // after it. One pack gives 1 and 2, three packs 5 and 6, four packs 7 and 8. The Exit button
  // passes 9 to the same method, so a fifth pack would collide with it.
  const int katte = packs * 2 - 1;
  keyedButton("KatteButton", panel, {180, 84}, {-93, phone ? 25.0f : 0.0f, 0}, "mode_katte", "button/green", 32)
      ->onClick.AddListener([menu, katte] { menu->OnClick(katte); });
  keyedButton("HideButton", panel, {180, 84}, {93, phone ? 25.0f : 0.0f, 0}, "mode_hide", "button/blue", 32)
      ->onClick.AddListener([menu, katte] { menu->OnClick(katte + 1); });
  // What each mode means, under its button.
  const Vec2 hintSize = phone ? Vec2{182, 280} : Vec2{180, 140};
  // The first pass makes the Katte hint on the left, the second the Hide hint on the right; the
  // sign mirrors the same offset.
  for (int i = 0; i < 2; ++i) {
    engine::Text* hint = keyedText(i == 0 ? "KatteHint" : "HideHint", panel, hintSize,
                                   {(i == 0 ? -1.0f : 1.0f) * (phone ? 97.0f : 93.0f), phone ? -165.0f : -116.0f, 0},
                                   i == 0 ? "mode_katte_hint" : "mode_hide_hint", phone ? 32 : 22, kCream);
    hint->color.a = 0.85f;
    // Text starts at the top of its box, so hints of different lengths begin level with each other
    // under the two buttons.
    hint->alignTop = true;
  }
  // The default branch stands for four packs. Callers pass 1 to 4; another number would overwrite
  // the fourth tile's switch.
  switch (packs) {
    case 1:
      menu->deck1WithJoker = jokers;
      break;
    case 2:
      menu->deck2WithJoker = jokers;
      break;
    case 3:
      menu->deck3WithJoker = jokers;
      break;
    default:
      menu->deck4WithJoker = jokers;
      break;
  }
  return panel;
}

void buildStrip(GameObject* canvas, MenuBehavior* menu) {
  // A click beside the tiles closes the open option panel.
  GameObject* beside = rect("PanelDismiss", canvas, scenekit::kCanvasSize);
  image(beside, "", Color(0, 0, 0, 0.001f));
  // This catcher is created before the strip and so lies behind it: a click on a tile reaches the
  // tile, and a click elsewhere in the row's surroundings lands here.
  beside->AddComponent<engine::Button>()->onClick.AddListener([menu] { menu->CloseOpenPanel(); });
  // The window the strip slides in: the whole width, between bar and buttons.
  GameObject* strip = rect("MenuContent", canvas, {0, 0}, {kStripRestX, -20, 0});
  // The strip is an origin without a size of its own. Moving this object is how the menu slides
  // the row, and onStripMoved corrects the tiles afterwards.
  menu->menuContent = strip;
  // The strip slides towards the chosen tile, but its row is drawn no further
  // than keeps both of its ends in the window: a row narrower than the window
  // stays centred, and no side is left empty.
  menu->onStripMoved = [strip] {
    constexpr float kHalfTile = 210;
    // Outer edges of the row in strip space: 95 - 210 = -115 and 1587 + 210 = 1797, a width of
    // 1912.
    const float left = kTileX.front() - kHalfTile, right = kTileX.back() + kHalfTile;
    const float half = scenekit::kCanvasSize.x / 2;
    const float x = strip->localPosition.x;
    // The offset the row is drawn at, whatever the strip's own x is. If the row fits the canvas it
    // is the centring value, -(-115 + 1797) / 2 = -841. Otherwise x is clamped so that the right
    // end does not come inside the right border nor the left end inside the left one. The fitting
    // case has to be tested first, because the clamp's lower bound would then exceed its upper
    // bound.
    const float shown =
        right - left <= 2 * half ? -(left + right) / 2 : std::clamp(x, half - right, -half - left);
    // Each tile takes back the strip's x and adds the permitted offset, so its place on the canvas
    // is kTileX[i] + shown. The tiles must be the strip's first children, in pack order; the count
    // check lets this run before they exist.
    for (size_t i = 0; i < kTileX.size(); ++i)
      if (GameObject* tile = strip->childCount() > i ? strip->child(i) : nullptr)
        tile->localPosition.x = kTileX[i] + shown - x;
  };
  // Players at a table by pack count, read with packs - 1: three packs seat six.
  const int seats[4] = {4, 4, 6, 8};
  for (int packs = 1; packs <= 4; ++packs) {
    const std::string n = std::to_string(packs);
    GameObject* tile = rect("Pack" + n, strip, {420, 480}, {kTileX[size_t(packs - 1)], 0, 0});
    image(tile, "popup/panel");
    // The whole tile is a button. Its pictures of coin and card backs have raycastTarget off so
    // that they do not take the click from it.
    tile->AddComponent<engine::Button>()->onClick.AddListener(
        [menu, packs] { menu->OnDeckButtonClick(packs); });
    keyedText("Title", tile, {340, 70}, {0, 188, 0}, "packs_" + n, 44, Color::white(), true);
    keyedText("Players", tile, {340, 52}, {0, 112, 0}, "players_" + std::to_string(seats[packs - 1]), 34,
              kCream, true);
    GameObject* stakeRow = rect("Stake", tile, {300, 56}, {0, 58, 0});
    image(rect("Coin", stakeRow, {44, 44}, {-96, 0, 0}), "coin")->raycastTarget = false;
    engine::Text* amount =
        scenekit::text("Amount", stakeRow, {200, 52}, {34, 0, 0}, "", 36, scenekit::kGoldText, true);
    amount->alignment = engine::TextAlign::Left;
    amount->gameObject()->AddComponent<StakeLabel>();
    // As many card backs, fanned, as there are packs.
    for (int i = 0; i < packs; ++i) {
      // Offsets are symmetric about the tile's middle. Four packs give -69, -23, 23 and 69, and
      // each back is tilted against its offset by a fifth of it in degrees, from 13.8 down to
      // -13.8. Dividing as float keeps the half step that an even number of packs needs.
      const float off = (float(i) - float(packs - 1) / 2) * 46;
      GameObject* back = rect("Back" + std::to_string(i), tile, {96, 147}, {off, -100, 0});
      back->localRotation = engine::Quat::Euler({0, 0, -off * 0.2f});
      image(back, "back/" + std::to_string(packs - 1))->raycastTarget = false;
    }

    // Built after the tile's texts and card backs, so that the panel lies over them when it is
    // open.
    GameObject* panel = buildOptionPanel(tile, packs, menu);
    switch (packs) {
      case 1:
        menu->deck1Options = panel;
        break;
      case 2:
        menu->deck2Options = panel;
        break;
      case 3:
        menu->deck3Options = panel;
        break;
      default:
        menu->deck4Options = panel;
        break;
    }
  }
}

// ---- popups

GameObject* buildNotice(GameObject* canvas) {
  GameObject* panel = scenekit::popup("NoticePopup", canvas, {860, 460}, "");
  // The popup is made with an empty title, and its text is then keyed so that it follows the
  // chosen language. This is done before other texts are added to the panel, while the search for
  // its first text can find just the title.
  shellobjects::localize(panel->GetComponentInChildren<engine::Text>(), "not_enough_coins");
  keyedText("Message", panel, {720, 120}, {0, 20, 0}, "need_more_coins", 36, kCream);
  GameObject* layer = panel->parent();
  keyedButton("OkButton", panel, {280, 112}, {0, -140, 0}, "ok", "button/gold")->onClick.AddListener([layer] {
    layer->SetActive(false);
  });
  // Hidden through the layer, the panel's parent, so that what surrounds the panel disappears with
  // it. MenuBehavior receives the layer as its notice.
  layer->SetActive(false);
  return layer;
}

// The offer to finish a deal cut short; shown by DealResumeOffer when the
// store holds one.
void buildResumeOffer(GameObject* canvas) {
  GameObject* panel = scenekit::popup("UnfinishedDealPopup", canvas, {960, 500}, "");
  shellobjects::localize(panel->GetComponentInChildren<engine::Text>(), "unfinished_title");
  GameObject* layer = panel->parent();
  // The component lives on the very layer it uses as its popup. Unlike the notice, the layer is
  // not switched off here; showing or hiding it is left to DealResumeOffer.
  auto* offer = layer->AddComponent<DealResumeOffer>();
  offer->popup = layer;
  keyedText("Message", panel, {820, 150}, {0, 25, 0}, "unfinished_body", 36, kCream);
  keyedButton("FinishButton", panel, {320, 112}, {-180, -160, 0}, "unfinished_finish", "button/green")
      ->onClick.AddListener([offer] { offer->Finish(); });
  keyedButton("GiveUpButton", panel, {320, 112}, {180, -160, 0}, "unfinished_give_up", "button/red")
      ->onClick.AddListener([offer] { offer->GiveUp(); });
}

GameObject* buildPrivateTable(GameObject* canvas, MenuBehavior* menu) {
  GameObject* panel = scenekit::popup("PrivateTablePopup", canvas, {1180, 860}, "");
  shellobjects::localize(panel->GetComponentInChildren<engine::Text>(), "private_table");
  GameObject* layer = panel->parent();
  auto* table = panel->AddComponent<CustomeTable>();
  table->PrivatetablePopup = layer;

  auto rowLabel = [&](const std::string& name, float y, const std::string& key) {
    engine::Text* t = keyedText(name, panel, {200, 60}, {-440, y, 0}, key, 34, scenekit::kGoldText, true);
    t->alignment = engine::TextAlign::Left;
  };
  rowLabel("PacksLabel", 200, "packs");
  std::vector<engine::Toggle*> packs;
  // Two packs are on at first. Centres run -215, 13, 241 and 469 with a width of 225, so
  // neighbours are 3 apart and the last one ends at 581.5, inside the panel's half width of 590.
  for (int i = 1; i <= 4; ++i)
    packs.push_back(keyedToggle("Deck" + std::to_string(i), panel, {225, 52},
                                {-215.0f + 228 * (i - 1), 200, 0}, "packs_" + std::to_string(i), i == 2, 28));
  exclusive(packs);
  // Added after exclusive(), so that its listener is registered first and the group is put in
  // order before the table looks at it. The listener passes no state on: OnPacksChange has to read
  // the four switches, which are stored just below.
  for (engine::Toggle* t : packs) t->onValueChanged.AddListener([table](bool) { table->OnPacksChange(); });
  table->deak1 = packs[0];
  table->deak2 = packs[1];
  table->deak3 = packs[2];
  table->deak4 = packs[3];

  rowLabel("JokersLabel", 100, "jokers");
  table->joker = keyedToggle("Joker", panel, {360, 60}, {-100, 100, 0}, "with_jokers", true, 28);

  rowLabel("ModeLabel", 0, "mode");
  table->katteMode = keyedToggle("Katte", panel, {260, 60}, {-130, 0, 0}, "mode_katte", true, 28);
  table->hideMode = keyedToggle("Hide", panel, {300, 60}, {170, 0, 0}, "mode_hide", false, 28);
  // Katte is built on and Hide off, which gives the group its single active switch.
  exclusive({table->katteMode, table->hideMode});

  rowLabel("StakeLabel", -110, "stake");
  GameObject* slider = rect("BetSlider", panel, {560, 56}, {-10, -110, 0});
  table->betCoinSlider = slider->AddComponent<engine::Slider>();
  table->betCoinSlider->minValue = 0;
  // The slider moves in whole steps from 0, and each change goes through OnSliderChange. The text
  // beside it starts empty and is handed to the table as coinsText.
  table->betCoinSlider->wholeNumbers = true;
  table->betCoinSlider->onValueChanged.AddListener([table](float) { table->OnSliderChange(); });
  GameObject* amount = rect("Amount", panel, {220, 70}, {410, -110, 0});
  image(amount, "", scenekit::kPlate);
  table->coinsText = scenekit::text("Coins", amount, {200, 60}, {0, 0, 0}, "", 38, scenekit::kGoldText, true);

  botLevelChoice(panel, menu, {1000, 60}, {-40, -210, 0}, 360, 300, 28);

  keyedButton("CreateButton", panel, {360, 116}, {170, -318, 0}, "create_table", "button/green")
      ->onClick.AddListener([table] { table->OnCreate(); });
  keyedButton("CloseButton", panel, {300, 116}, {-200, -318, 0}, "close", "button/red")
      ->onClick.AddListener([layer] { layer->SetActive(false); });
  layer->SetActive(false);
  return layer;
}

// Roughly how tall `text` wraps at `width` (used to stack the rules).
float wrappedHeight(const std::string& text, float width, float fontSize) {
  float lines = 0;
  size_t start = 0;
  // One pass per paragraph. The <= lets an empty text, or the empty piece after a final line
  // break, still count as one line; after the last paragraph start is size + 1 and the loop ends.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    size_t chars = 0;
    for (size_t i = start; i < end;) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      // The lead byte of a UTF-8 character tells its length, and the mask on the next line keeps
      // its payload bits. The bytes E0 A5 8D give n = 3 and a mask of 0x0F, and the two following
      // bytes build 0x094D, a virama. Counting bytes instead would make Hindi and Gujarati texts
      // look about three times too long.
      const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      uint32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
      for (size_t k = 1; k < n && i + k < end; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
      // A character cut off at the end may carry i past end; the byte loop above stops at end and
      // the outer test then fails, so nothing is read beyond the paragraph.
      i += n;
      // Vowel signs, viramas and nasal marks sit on a letter: no width of their own.
      const bool mark = (cp >= 0x0900 && cp <= 0x0903) || (cp >= 0x093A && cp <= 0x094F) ||
                        (cp >= 0x0951 && cp <= 0x0957) || (cp >= 0x0962 && cp <= 0x0963) ||
                        (cp >= 0x0A81 && cp <= 0x0A83) || cp == 0x0ABC || (cp >= 0x0ABE && cp <= 0x0ACD) ||
                        (cp >= 0x0AE2 && cp <= 0x0AE3);
      if (!mark) ++chars;
    }
    // An average letter is taken as 0.52 of the font size wide. At width 1200 and size 30 that is
    // about 76.9 letters a line, so 100 letters need 2 lines and 2 * 30 * 1.5 = 90 in height. Word
    // breaks are not considered, which makes this an estimate; the lower limit of 1 avoids
    // dividing by almost nothing in a very narrow box.
    const float perLine = std::max(1.0f, width / (fontSize * 0.52f));
    lines += std::max(1.0f, std::ceil(float(chars) / perLine));
    start = end + 1;
  }
  return lines * fontSize * 1.5f;
}

GameObject* buildRulesPage(GameObject* parent, const RulesPage& page, int index) {
  constexpr float kWidth = 1200;
  // The height of 100 is provisional and is replaced once the sections are stacked. Anchor and
  // pivot are both at the top, so the page grows downwards from there.
  GameObject* content = rect("Page" + std::to_string(index), parent, {kWidth, 100}, {}, {0.5f, 1});
  content->pivot = {0.5f, 1};
  // Running top edge of the next item, going negative down the page. A first heading of 60 is
  // centred at -40 and its body starts at -80; if the body is 100 high, it is centred at -130 and
  // the next section starts at -204.
  float y = -10;
  for (size_t s = 0; s < page.sections.size(); ++s) {
    const RulesSection& section = page.sections[s];
    engine::Text* heading = scenekit::text("Heading" + std::to_string(s), content, {kWidth, 60}, {},
                                           section.heading, 40, scenekit::kGoldText, true);
    heading->alignment = engine::TextAlign::Left;
    heading->gameObject()->setAnchors({0.5f, 1});
    heading->gameObject()->localPosition = {0, y - 30, 0};
    y -= 70;
    // The extra 10 gives the estimate some slack; too low a value would let the body run into the
    // next heading.
    const float h = wrappedHeight(section.body, kWidth, 30) + 10;
    engine::Text* body =
        scenekit::text("Body" + std::to_string(s), content, {kWidth, h}, {}, section.body, 30, kCream);
    body->alignment = engine::TextAlign::Left;
    body->alignTop = true;
    body->gameObject()->setAnchors({0.5f, 1});
    body->gameObject()->localPosition = {0, y - h / 2, 0};
    y -= h + 24;
  }
  // The distance used, made positive, plus a margin of 20 at the bottom. The scroll view gets this
  // page as its content, so its height has to cover the last line.
  content->setSize({kWidth, -y + 20});
  return content;
}

// Returns what opens it: the page of the chosen language, scrolled to the top.
std::function<void()> buildHowToPlay(GameObject* canvas) {
  GameObject* panel = scenekit::popup("HowToPlayPopup", canvas, {1440, 960}, "");
  shellobjects::localize(panel->GetComponentInChildren<engine::Text>(), "how_to_play");
  GameObject* layer = panel->parent();
  // The layer is itself a button, so a click on the cover closes the rules just as the icon does.
  layer->AddComponent<engine::Button>()->onClick.AddListener([layer] { layer->SetActive(false); });
  GameObject* view = rect("Rules", panel, {1260, 620}, {0, -95, 0});
  // Clear, but it takes the wheel and drags over the whole window.
  image(view, "", Color(0, 0, 0, 0.001f));
  auto* scroll = view->AddComponent<engine::ScrollView>();
  auto* rules = layer->AddComponent<HowToPlay>();
  // Three pages are built up front, one per language, in the order of HowToPlayPages(), which must
  // hold at least three.
  for (int i = 0; i < 3; ++i) rules->texts[size_t(i)] = buildRulesPage(view, HowToPlayPages()[size_t(i)], i);
  scenekit::iconButton("CloseButton", panel, {92, 92}, {650, 410, 0}, "icon/close")
      ->onClick.AddListener([layer] { layer->SetActive(false); });
  layer->SetActive(false);
  return [layer, scroll, rules] {
    layer->SetActive(true);  // the component shows the chosen language's page
    // The scan must follow the activation above: before it, the active page could still be that of
    // the language chosen earlier, and the view would scroll a hidden one.
    for (GameObject* page : rules->texts)
      if (page->activeSelf()) scroll->content = page;
    scroll->position = 0;
  };
}

GameObject* buildExitPopup(GameObject* canvas, MenuBehavior* menu) {
  GameObject* panel = scenekit::popup("TryMoreAppsPopUp", canvas, {900, 520}, "");
  shellobjects::localize(panel->GetComponentInChildren<engine::Text>(), "exit_title");
  GameObject* layer = panel->parent();
  // The menu gets the layer's CanvasGroup rather than the object, and the Back button closes
  // through showTryMoreAppPopUp so that the menu handles showing and hiding in one place.
  menu->TryMoreAppsPopUp = layer->AddComponent<engine::CanvasGroup>();
  keyedText("Message", panel, {760, 120}, {0, 30, 0}, "exit_body", 36, kCream);
  keyedButton("ExitButton", panel, {300, 112}, {-170, -150, 0}, "exit_game", "button/red")
      ->onClick.AddListener([] { engine::Application::Quit(); });
  keyedButton("BackButton", panel, {300, 112}, {170, -150, 0}, "back", "button/green")
      ->onClick.AddListener([menu] { menu->showTryMoreAppPopUp(false); });
  return layer;
}

// The update button is the third child of the panel's second child.
GameObject* buildForceUpdate(GameObject* canvas) {
  // Dim comes before Box here, and Title and Message before the button. That creation order is
  // what makes the position described above hold, so new children belong at the end.
  GameObject* layer = rect("ForceUpdatePanel", canvas, scenekit::kCanvasSize);
  image(rect("Dim", layer, scenekit::kCanvasSize), "overlay", Color(1, 1, 1, 0.9f));
  GameObject* box = rect("Box", layer, {900, 500});
  image(box, "popup/panel");
  keyedText("Title", box, {760, 80}, {0, 190, 0}, "update_title", 46, Color::white(), true);
  keyedText("Message", box, {760, 140}, {0, 30, 0}, "update_body", 36, kCream);
  keyedButton("UpdateButton", box, {320, 112}, {0, -150, 0}, "update", "button/green")
      ->onClick.AddListener([] { Admanager::OpenStorePage(Admanager::updatedpackage); });
  layer->SetActive(false);
  return layer;
}

GameObject* buildSettings(GameObject* canvas, Settings*& out) {
  GameObject* layer = rect("SettingsLayer", canvas, scenekit::kCanvasSize);
  image(layer, "overlay", Color(1, 1, 1, 0.6f));
  // Anchored at the right side: a centre at -330 with a width of 620 leaves a margin of 20, and
  // the left edge lies 640 in. The same 640 is handed to the slide, so a wider panel needs both
  // numbers changed.
  GameObject* panel = rect("SettingsPanel", layer, {620, 1000}, {-330, -20, 0}, {1, 0.5f});
  image(panel, "popup/panel");
  engine::Animator* animator = scenekit::slideInFromRight(panel, "slideIn", 640, 0.3f);
  auto* settings = panel->AddComponent<Settings>();
  settings->animator = animator;
  // Handed out through the reference because the function returns the layer; the top bar and the
  // language chooser need the component itself.
  out = settings;

  keyedText("Title", panel, {480, 80}, {0, 418, 0}, "settings", 46, Color::white(), true);
  engine::Text* soundLabel =
      keyedText("SoundLabel", panel, {340, 70}, {-90, 330, 0}, "sound", 36, scenekit::kGoldText, true);
  soundLabel->alignment = engine::TextAlign::Left;
  settings->audioToggle =
      rect("SoundToggle", panel, {150, 70}, {185, 330, 0})->AddComponent<engine::Toggle>();
  settings->audioToggle->onValueChanged.AddListener([settings](bool) {
    settings->toggleAudio();
    // Refreshes the icon in the top bar, which shows the same setting. The instance is checked
    // since the listener can fire without a sound manager present.
    if (SoundManager::instance) SoundManager::instance->showIcon();
  });

  keyedText("LanguageLabel", panel, {480, 56}, {0, 250, 0}, "language", 36, scenekit::kGoldText, true);
  // Each language is written in its own script and not keyed, so that players can find theirs
  // whatever language is set now.
  const char* names[3] = {"English", "हिन्दी", "ગુજરાતી"};
  for (int i = 0; i < 3; ++i) {
    engine::Button* b = scenekit::button("Language" + std::to_string(i + 1), panel, {176, 88},
                                         {-184.0f + 184 * i, 178, 0}, names[i], "button/blue", 32);
    // Languages are numbered from 1 for setFonts while languageBtn counts from 0: the Hindi button
    // is entry 1 and passes 2.
    b->onClick.AddListener([settings, i] { settings->setFonts(i + 1); });
    settings->languageBtn[size_t(i)] = b;
  }

  keyedText("SpeedLabel", panel, {480, 56}, {0, 92, 0}, "game_speed", 36, scenekit::kGoldText, true);
  const char* speeds[3] = {"speed_normal", "speed_fast", "speed_fastest"};
  for (int i = 0; i < 3; ++i) {
    engine::Button* b = keyedButton("Speed" + std::to_string(i + 1), panel, {176, 88},
                                    {-184.0f + 184 * i, 20, 0}, speeds[i], "button/green", 30);
    // On a phone's screen the label takes the button's whole width.
    if (engine::Screen::small) b->gameObject()->FindChild("Label")->setSize({160, 68});
    // Speeds, unlike languages, are passed counting from 0, in the order of the captions above.
    b->onClick.AddListener([settings, i] { settings->setSpeed(i); });
    settings->speedBtn[size_t(i)] = b;
  }

  // One switch a row, its caption at its right.
  auto row = [&](const std::string& name, float y, const std::string& key, void (Settings::*stored)()) {
    engine::Toggle* t = keyedToggle(name, panel, {520, 72}, {0, y, 0}, key, false, 30);
    // The pointer to the member function and settings are copied into the listener, since it
    // outlives this function and its locals. The new state is dropped, so the Settings method has
    // to work it out by itself.
    t->onValueChanged.AddListener([settings, stored](bool) { (settings->*stored)(); });
    return t;
  };
  settings->forcedCardToggle = row("ForcedCardToggle", -90, "forced_card", &Settings::toggleForcedCard);
  settings->fourColourToggle =
      row("FourColourToggle", -185, "four_colour_faces", &Settings::toggleFourColour);
  settings->largeCardsToggle = row("LargeCardsToggle", -280, "large_cards", &Settings::toggleLargeCards);
  // Closing slides nothing out: the panel goes with its cover.
  engine::Button* close = scenekit::iconButton("CloseButton", panel, {84, 84}, {240, 420, 0}, "icon/close");
  close->onClick.AddListener([settings, layer] {
    settings->TogglePanel(false);
    layer->SetActive(false);
  });
  // The same steps as the close button, for a click on the cover beside the panel.
  layer->AddComponent<engine::Button>()->onClick.AddListener([settings, layer] {
    settings->TogglePanel(false);
    layer->SetActive(false);
  });
  return layer;
}

// Shown at first start until a language is chosen: its words stand in all
// three languages, since none is chosen yet.
GameObject* buildLanguageChooser(GameObject* canvas, Settings* settings) {
  // Neither a close button nor a handler on the cover is provided: picking a language is the way
  // on. The layer is left active here and goes to the profile as languageSelcetionPanel.
  GameObject* layer = rect("LanguageSelection", canvas, scenekit::kCanvasSize);
  image(layer, "overlay", Color(1, 1, 1, 0.94f));
  // The cover takes every click: nothing behind it can be used meanwhile.
  GameObject* panel = rect("Panel", layer, {1000, 820});
  image(panel, "popup/panel");
  scenekit::text("Title", panel, {860, 80}, {0, 306, 0}, "Choose your language", 44, Color::white(), true);
  scenekit::text("TitleHindi", panel, {860, 60}, {0, 200, 0}, "अपनी भाषा चुनें", 36, kCream);
  scenekit::text("TitleGujarati", panel, {860, 60}, {0, 140, 0}, "તમારી ભાષા પસંદ કરો", 36, kCream);
  const char* names[3] = {"English", "हिन्दी", "ગુજરાતી"};
  const char* sprites[3] = {"button/green", "button/blue", "button/gold"};
  // Uses the same numbering from 1 as the settings panel, so both lists of names must keep one
  // order.
  for (int i = 0; i < 3; ++i)
    scenekit::button("Language" + std::to_string(i + 1), panel, {460, 112}, {0, 10.0f - 130 * i, 0}, names[i],
                     sprites[i], 44)
        ->onClick.AddListener([settings, i] { settings->setFonts(i + 1); });
  return layer;
}

}  // namespace

void BuildMainMenuScene() {
  shellobjects::EnsureSceneController();
  shellobjects::EnsureAdmanager();
  // The profile first: a first start writes the starting values (sound on
  // among them) before the sound player reads them.
  auto* profile = GameObject::Create("Profile")->AddComponent<UserProfileManager>();
  GameObject* controller = GameObject::Create("MenuController");
  auto* menu = controller->AddComponent<MenuBehavior>();
  controller->AddComponent<UserDP>();
  shellobjects::AddSceneServices();
  GameObject* canvas = shellobjects::CanvasWithBackground();

  // Needs AddSceneServices() to have run and relies on the object's name: the result is used
  // without a check, so a renamed object would crash here.
  SoundManager* sounds = GameObject::Find("SceneServices")->GetComponent<SoundManager>();

  // Title.
  image(rect("TitleGlow", canvas, {1100, 300}, {0, 345, 0}), "glow")->raycastTarget = false;
  scenekit::text("TitleShadow", canvas, {1200, 140}, {5, 331, 0}, "Lantern Rook", 112,
                 Color(0.02f, 0.05f, 0.04f, 0.6f), true);
  scenekit::text("Title", canvas, {1200, 140}, {0, 337, 0}, "Lantern Rook", 112, scenekit::kGoldText, true);
  keyedText("Tagline", canvas, {1200, 50}, {0, 262, 0}, "tagline", 32, kCream);

  buildStrip(canvas, menu);

  // The row of actions.
  GameObject* row = rect("Actions", canvas, {1880, 120}, {0, -440, 0});
  // The layout group places the buttons, which is why they are created with an empty position.
  // Their order in the row is the order of creation.
  row->AddComponent<engine::LayoutGroup>()->spacing = 24;
  GameObject* privateLayer = buildPrivateTable(canvas, menu);
  std::function<void()> openRules = buildHowToPlay(canvas);
  keyedButton("PrivateTableButton", row, {320, 112}, {}, "private_table", "button/gold", 34)
      ->onClick.AddListener([privateLayer] { privateLayer->SetActive(true); });
  keyedButton("HowToPlayButton", row, {320, 112}, {}, "how_to_play", "button/blue", 34)
      ->onClick.AddListener(openRules);
  keyedButton("RateButton", row, {290, 112}, {}, "rate_us", "button/green", 34)->onClick.AddListener([menu] {
    menu->RateUs();
  });
  keyedButton("ShareButton", row, {290, 112}, {}, "share", "button/green", 34)->onClick.AddListener([menu] {
    menu->Share();
  });
  // The menu receives the button's object as freeCoins, while the click itself goes to the
  // profile, which runs the reward.
  engine::Button* free = keyedButton("FreeCoinsButton", row, {280, 112}, {}, "free_coins", "button/gold", 34);
  menu->freeCoins = free->gameObject();
  free->onClick.AddListener([profile] { profile->RewardWatchVideoAd(); });
  engine::Button* exit = keyedButton("ExitButton", row, {290, 112}, {}, "exit", "button/red", 34);
  exit->onClick.AddListener([menu] { menu->OnClick(9); });
  // A page in a browser cannot close itself: no Exit button there.
  exit->gameObject()->SetActive(engine::Application::canQuit());

  Settings* settings = nullptr;
  // Comes before the top bar, because the sound and gear handlers there capture both the layer and
  // the component; in the other order they would hold null pointers.
  GameObject* settingsLayer = buildSettings(canvas, settings);
  buildTopBar(canvas, profile, sounds, settingsLayer, settings, menu);
  profilepanels::BuildProfilePanel(canvas, profile);
  BuildWheelAndChest(canvas);
  shoppanels::BuildThemeShop(canvas, profile);
  BuildQuestPanels(canvas);
  // The layer was created before the top bar and the profile, wheel, shop and quest panels, so it
  // would lie under them. Moving it to the end brings it above; the popups built after this point
  // lie above it in turn.
  settingsLayer->SetAsLastSibling();
  settingsLayer->SetActive(false);

  menu->notice = buildNotice(canvas);
  buildExitPopup(canvas, menu);
  menu->ForceUpdatePanel = buildForceUpdate(canvas);
  moregamespanels::BuildMoreGamesPanels(canvas, menu);
  // Follows buildSettings(), since its buttons call setFonts on that component.
  profile->languageSelcetionPanel = buildLanguageChooser(canvas, settings);
  buildResumeOffer(canvas);
}

void RegisterMainMenuScene() {
  // Stores the builder under the scene's name; nothing is built until the scene manager runs it.
  // The name must match the one used to load the scene.
  engine::SceneManager::Register("MainMenu", [] { BuildMainMenuScene(); });
}
