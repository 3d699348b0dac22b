/*
 * Builds the menu's two reward popups, the fortune wheel and the magic chest, and wires up the
 * ways to open them. One "Rewards" object carries both manager components; the two build functions
 * create the widgets under the canvas and hand each manager pointers to the ones it works with.
 * Button clicks go back to the managers through captured pointers, while the opening functions
 * look up the static instances, so they can be passed on as plain functions. The top bar's entries
 * and the coin ads share those opening functions.
 */
#include "scenes/WheelChestPanels.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/ui/Widgets.h"
#include "progress/panels/FortuneWheelManager.h"
#include "progress/panels/MagicChest.h"
#include "progress/rules/ChestRules.h"
#include "progress/rules/WheelRules.h"
#include "scenes/RewardEntry.h"
#include "scenes/SceneKit.h"
#include "scenes/ShellObjects.h"
#include "services/HouseAdOffers.h"
#include "shell/LocalizationManager.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Color kCream{1, 0.95f, 0.85f, 1};
constexpr float kWheelSize = 600;
// Sector labels: their distance from the hub and their box.
constexpr float kLabelRadius = 206;
// A label is tilted with its sector, so the box's height runs along the radius: centred at 206, it
// covers 177 to 235 of the disc's 300.
constexpr Vec2 kLabelBox{150, 58};

// A popup layer with its keyed title; returns the panel.
GameObject* keyedPopup(const std::string& name, GameObject* canvas, Vec2 size, const std::string& titleKey) {
  GameObject* panel = scenekit::popup(name, canvas, size, "");
  // The title is looked up as the first text under the panel, so this has to run before the
  // callers add texts of their own.
  shellobjects::localize(panel->GetComponentInChildren<engine::Text>(), titleKey);
  return panel;
}

// ---- the fortune wheel

void buildWheel(GameObject* canvas, FortuneWheelManager* wheel) {
  GameObject* panel = keyedPopup("FortuneWheelPanel", canvas, {1200, 960}, "fortune_wheel");
  // Opening and closing act on the layer around the panel, not on the panel itself.
  GameObject* layer = panel->parent();
  wheel->Spinner = layer;

  // Glow, disc, hub and pointer are all placed from this point, so the wheel moves as a whole when
  // it changes.
  constexpr Vec3 kHub{-230, -90, 0};
  scenekit::image(scenekit::rect("Glow", panel, {kWheelSize + 120, kWheelSize + 120}, kHub), "glow")
      ->raycastTarget = false;
  // The labels are children of the disc and turn with it; the hub and the pointer hang on the
  // panel and stay still.
  GameObject* circle = scenekit::rect("Circle", panel, {kWheelSize, kWheelSize}, kHub);
  scenekit::image(circle, "wheel/disc")->raycastTarget = false;
  wheel->Circle = circle;
  // Label i sits where the pointer is when the wheel rests at prize i's
  // angle (30 i degrees): 30 i degrees clockwise from the top.
  GameObject* labels = scenekit::rect("Labels", circle, {kWheelSize, kWheelSize});
  for (int i = 0; i < WheelRules::kSectors; ++i) {
    // Minus is clockwise here. Sector 0 gets 90 degrees and lands at (0, 206), right under the
    // pointer; sector 3 gets -90, so its radians are 0 and it lands at (206, 0), to the right of
    // the hub.
    const float degrees = -WheelRules::kSectorDegrees * float(i);
    const float radians = (90 + degrees) * float(M_PI) / 180;
    engine::Text* t = scenekit::text("Prize" + std::to_string(i), labels, kLabelBox,
                                     {kLabelRadius * std::cos(radians), kLabelRadius * std::sin(radians), 0},
                                     "", 36, Color::white(), true);
    t->wrap = false;
    // The same tilt turns the text, so it reads upright once the disc's turn has brought its
    // sector to the top.
    t->gameObject()->localRotation = engine::Quat::Euler({0, 0, degrees});
  }
  scenekit::image(scenekit::rect("Hub", panel, {150, 150}, kHub), "wheel/hub")->raycastTarget = false;
  // The centre is at y = -90 + 300 + 20 = 230. At 116 high the pointer reaches down to 172, 38
  // inside the disc's rim at 210.
  scenekit::image(scenekit::rect("Pointer", panel, {84, 116}, {kHub.x, kHub.y + kWheelSize / 2 + 20, 0}),
                  "wheel/pointer")
      ->raycastTarget = false;

  // What this visit's spins have won.
  constexpr float kColumnX = 330;
  shellobjects::keyedText("WonLabel", panel, {440, 60}, {kColumnX, 150, 0}, "won", 38, scenekit::kGoldText,
                          true);
  GameObject* won = scenekit::rect("Won", panel, {360, 96}, {kColumnX, 66, 0});
  scenekit::image(won, "", scenekit::kPlate);
  scenekit::image(scenekit::rect("Coin", won, {64, 64}, {-130, 0, 0}), "coin")->raycastTarget = false;
  wheel->RewardedCoinText =
      scenekit::text("RewardedCoinText", won, {240, 80}, {34, 0, 0}, "0", 46, scenekit::kGoldText, true);

  engine::Button* spin = shellobjects::keyedButton("SpinButton", panel, {400, 120}, {kColumnX, -110, 0},
                                                   "spin", "button/green", 44);
  spin->onClick.AddListener([wheel] { wheel->TurnWheel(); });
  wheel->spinnButton = spin->gameObject();
  // This takes the same spot as the spin button, so only one of the two should be active at a
  // time; the manager holds both objects.
  engine::Button* video = shellobjects::keyedButton(
      "WatchVideoButton", panel, {440, 120}, {kColumnX, -110, 0}, "wheel_watch_video", "button/gold", 34);
  video->onClick.AddListener([wheel] { wheel->onRewardAdsee(); });
  wheel->watchVideo = video->gameObject();
  engine::Text* hint =
      shellobjects::keyedText("Hint", panel, {460, 130}, {kColumnX, -270, 0}, "wheel_hint", 28, kCream);
  hint->alignTop = true;

  // Closing goes through the manager, unlike the chest's close button, which just hides its layer.
  scenekit::iconButton("CloseButton", panel, {92, 92}, {540, 410, 0}, "icon/close")
      ->onClick.AddListener([wheel] { wheel->ShowWheel(false); });
  layer->SetActive(false);
}

void openWheel() {
  if (FortuneWheelManager* wheel = FortuneWheelManager::instance) {
    wheel->OnClickSpinner();
    wheel->ShowWheel(true);
  }
}

// ---- the magic chest

// A stage tile: its wait over its coins.
GameObject* stageTile(GameObject* row, int i) {
  // Tiles are 196 wide at a step of 214, which leaves gaps of 18. Six of them run from -535 to 535
  // and so sit centred in the row.
  GameObject* tile =
      scenekit::rect("Stage" + std::to_string(i), row, {196, 176}, {-535.0f + 214 * float(i), 0, 0});
  scenekit::image(tile, "chest/tile");
  GameObject* timer = scenekit::rect("Timer", tile, {176, 64}, {0, 36, 0});
  // This child and the one under "Coins" are both named "text"; the parent tells them apart, so
  // the names have to stay.
  scenekit::text("text", timer, {170, 60}, {}, "", 36, Color::white(), true);
  GameObject* coins = scenekit::rect("Coins", tile, {176, 64}, {0, -42, 0});
  scenekit::image(scenekit::rect("Coin", coins, {44, 44}, {-58, 0, 0}), "coin")->raycastTarget = false;
  engine::Text* amount =
      scenekit::text("text", coins, {116, 58}, {24, 0, 0}, "", 34, scenekit::kGoldText, true);
  amount->alignment = engine::TextAlign::Left;
  return tile;
}

// A plate (or a button) with a centred "text" child, as the chest reads them.
GameObject* textPlate(const std::string& name, GameObject* parent, Vec2 size, Vec3 pos,
                      const std::string& sprite, float fontSize) {
  GameObject* g = scenekit::rect(name, parent, size, pos);
  scenekit::image(g, sprite);
  engine::Text* t =
      scenekit::text("text", g, {size.x - 60, size.y - 20}, {0, 4, 0}, "", fontSize, Color::white(), true);
  t->wrap = false;
  return g;
}

void buildChest(GameObject* canvas, MagicChest* chest) {
  GameObject* panel = keyedPopup("MagicChestPanel", canvas, {1400, 960}, "magic_chest");
  GameObject* layer = panel->parent();
  chest->Panel = layer;

  GameObject* row = scenekit::rect("Stages", panel, {1300, 176}, {0, 190, 0});
  // The tiles are added in stage order, so a tile's index in the list is its stage.
  for (int i = 0; i < ChestRules::kStages; ++i) chest->rewardsGameObj.push_back(stageTile(row, i));

  GameObject* picture = scenekit::rect("Chest", panel, {380, 320}, {-330, -170, 0});
  chest->chest = scenekit::image(picture, "chest/empty");
  chest->chest->preserveAspect = true;
  chest->chestFull = engine::MakeSprite("chest/full");
  chest->chestEmpty = engine::MakeSprite("chest/empty");
  GameObject* burst = scenekit::rect("CoinExplosion", picture, {10, 10});
  auto* fx = burst->AddComponent<engine::ParticleEffect>();
  fx->kind = "coins";
  // Without this the coins would burst whenever the popup is shown; the effect has to be started
  // explicitly.
  fx->playOnEnable = false;
  chest->coinExplosion = fx;

  constexpr float kColumnX = 250;
  chest->infoText =
      scenekit::text("Info", panel, {640, 70}, {kColumnX, -40, 0}, "", 38, scenekit::kGoldText, true);
  chest->TimerButon = textPlate("TimerButton", panel, {300, 96}, {kColumnX, -170, 0}, "button/blue", 44);
  GameObject* collectCoins =
      textPlate("CollectButton", panel, {300, 96}, {kColumnX, -170, 0}, "button/gold", 44);
  scenekit::image(scenekit::rect("Coin", collectCoins, {52, 52}, {-110, 2, 0}), "coin")->raycastTarget =
      false;
  // The plate has only an image and a text, so the button is added here. It shares its handler
  // with the collect button below and its place with the timer plate.
  collectCoins->AddComponent<engine::Button>()->onClick.AddListener([chest] { chest->OnCollectTreaure(); });
  chest->collectButton = collectCoins;

  engine::Button* collect = shellobjects::keyedButton("CollectWindowButton", panel, {340, 116},
                                                      {kColumnX, -320, 0}, "chest_collect", "button/green");
  collect->onClick.AddListener([chest] { chest->OnCollectTreaure(); });
  chest->collectWindowButton = collect->gameObject();
  engine::Button* close = shellobjects::keyedButton("CloseWindowButton", panel, {340, 116},
                                                    {kColumnX, -320, 0}, "close", "button/red");
  close->onClick.AddListener([layer] { layer->SetActive(false); });
  chest->closeWindowButton = close->gameObject();
  // Collect and close lie on the same spot; the popup starts out with close showing.
  collect->gameObject()->SetActive(false);
}

void openChest() {
  // The panel is set while the popup is built, so a chest without one is left alone.
  if (MagicChest* chest = MagicChest::instance; chest && chest->Panel) chest->Panel->SetActive(true);
}

}  // namespace

void BuildWheelAndChest(GameObject* canvas) {
  // The managers sit on an object of their own, so hiding a popup's layer does not deactivate
  // them.
  GameObject* owner = GameObject::Create("Rewards");
  auto* wheel = owner->AddComponent<FortuneWheelManager>();
  auto* chest = owner->AddComponent<MagicChest>();
  buildWheel(canvas, wheel);
  buildChest(canvas, chest);

  GameObject* bar = canvas->FindChild("TopBar");
  // Without the bar only the two entries are left out; the popups exist and the ads can still open
  // them.
  if (!bar) {
    engine::Log::Write("Rewards: the menu has no top bar: no entries for the wheel and the chest");
  } else {
    rewardentry::BuildRewardEntry(bar, 0, "WheelButton", "wheel", openWheel, FortuneWheelManager::SpinReady);
    rewardentry::BuildRewardEntry(bar, 1, "ChestButton", "chest", openChest, MagicChest::ChestReady);
  }
  // The coin ads open the chest when it is full, else the wheel.
  houseoffers::SetRewardPanels([] { return FortuneWheelManager::instance || MagicChest::instance; },
                               [] {
                                 // A full chest comes first, even when the wheel exists. With no
                                 // wheel the chest opens although it is still filling.
                                 if (MagicChest::ChestReady())
                                   openChest();
                                 else if (FortuneWheelManager::instance)
                                   openWheel();
                                 else
                                   openChest();
                               });
}
