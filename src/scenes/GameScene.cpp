#include "scenes/GameScene.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "bots/Bot.h"
#include "bots/BotHelper.h"
#include "content/BotNames.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Widgets.h"
#include "motion/AnimationManager.h"
#include "progress/CardSpriteHolder.h"
#include "progress/UserPrefs.h"
#include "scenes/SceneKit.h"
#include "scenes/ShellObjects.h"
#include "shell/SceneController.h"
#include "shell/Settings.h"
#include "shell/WindowManager.h"
#include "table/BoardManager.h"
#include "table/Card.h"
#include "table/CardModel.h"
#include "table/DealJournal.h"
#include "table/Dealer.h"
#include "table/ExpertHint.h"
#include "table/GameSettings.h"
#include "table/HakamManager.h"
#include "table/HandKeyboard.h"
#include "table/HandLook.h"
#include "table/LastTrickView.h"
#include "table/Player.h"
#include "table/RandomPlayerManager.h"
#include "table/ScoreBoard.h"
#include "table/ScoreBoardPlayer.h"
#include "table/SetupGameBoard.h"
#include "table/TrickHelper.h"
#include "table/rules/TableRules.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// The top-right corner holds the ad banner (640 x 100 on the canvas): the
// settings button and the trump badge sit below it.
constexpr float kBannerRoom = 110;

using scenekit::kCanvasSize;
constexpr Vec2 kCardSize{140, 215};

using scenekit::image;
using scenekit::rect;

engine::Text* text(const std::string& name, GameObject* parent, Vec2 size, Vec3 pos, const std::string& value,
                   float fontSize = 36, Vec2 anchor = {0.5f, 0.5f}) {
  engine::Text* t = scenekit::text(name, parent, size, pos, value, fontSize);
  t->gameObject()->setAnchors(anchor);
  t->gameObject()->localPosition = pos;
  return t;
}

// A point on the trick ellipse for seat k of n: the human (seat n) at the
// bottom, the others clockwise from the left in play order.
Vec3 seatPoint(int k, int n, float rx, float ry) {
  const float degrees = 270.0f - float(k) * 360.0f / float(n);
  const float a = degrees * engine::kDeg2Rad;
  return {rx * std::cos(a), ry * std::sin(a), 0};
}

// Where the bot seats sit around the table, seat 1 first (clockwise from the
// human's left). The top row stays clear of the score panel (top left) and
// the trump badge and menu (top right); the lowest seats stay clear of the
// human's hand.
std::vector<Vec3> botSeatPoints(int seats) {
  switch (seats) {
    case 4:
      return {{-790, 40, 0}, {0, 330, 0}, {790, 40, 0}};
    case 6:
      return {{-800, -110, 0}, {-440, 330, 0}, {0, 330, 0}, {440, 330, 0}, {800, -110, 0}};
    default:
      return {{-800, -170, 0}, {-800, 120, 0}, {-430, 330, 0}, {0, 330, 0},
              {430, 330, 0},   {800, 120, 0},  {800, -170, 0}};
  }
}

// A name plate: a dark rounded strip with the name in warm white (larger on
// a phone's screen).
engine::Text* namePlate(GameObject* parent, Vec3 pos) {
  const bool phone = engine::Screen::small;
  const Vec2 size = phone ? Vec2{224, 52} : Vec2{200, 40};
  GameObject* plate = rect("NamePlate", parent, size, pos);
  image(plate, "", scenekit::kPlate)->raycastTarget = false;
  GameObject* name = rect("Name", plate, {size.x - 4, size.y - 2});
  auto* t = name->AddComponent<engine::Text>();
  t->fontSize = phone ? 34 : 26;
  t->bold = true;
  t->color = Color(1, 0.95f, 0.85f, 1);
  t->wrap = false;
  return t;
}

GameObject* speechBubble(GameObject* parent, Vec3 pos) {
  const bool phone = engine::Screen::small;
  GameObject* box = rect("ChatBox", parent, phone ? Vec2{260, 130} : Vec2{200, 100}, pos);
  image(box, "chat/bubble")->raycastTarget = false;
  auto* t = scenekit::text("Text", box, phone ? Vec2{230, 84} : Vec2{176, 62}, {0, phone ? 13.0f : 10.0f, 0}, "",
                           phone ? 32 : 24, scenekit::kInk, true);
  t->gameObject()->setAnchors({0.5f, 0.5f});
  return box;
}

void buildCardTemplate(GameObject* t) {
  t->setSize(kCardSize);
  auto* img = image(t, "");
  auto* button = t->AddComponent<engine::Button>();
  // The face shows whether the card may be played (white or greyed, always
  // opaque): no pressed, hovered or refused tint over it.
  button->stateTint = false;
  auto* card = t->AddComponent<Card>();
  card->cardImage = img;
  button->onClick.AddListener(card, &Card::OnCardClick);
}

// Large hand cards: every card in the hand (dealt, sorted, or the hidden card
// come back) takes this size; a card leaving for the trick keeps it until the
// trick area sizes it.
class HandCardSize : public engine::Component {
 public:
  Vec2 size = kCardSize;

 protected:
  void Update() override {
    for (size_t i = 0; i < gameObject()->childCount(); ++i) gameObject()->child(i)->setSize(size);
  }
  bool presentsOnly() const override { return true; }
  bool followsOnly() const override { return true; }
};

// The larger hand cards, about 1.3 times: thirteen still fit across the hand.
constexpr float kLargeCardScale = 1.3f;

// The mark of a winning card, laid under it: a gold glow and a gold edge.
GameObject* winningCardMark(const std::string& name, GameObject* parent, Vec3 pos = {}) {
  GameObject* mark = rect(name, parent, {250, 330}, pos);
  image(mark, "glow", Color(1.0f, 0.82f, 0.25f, 1))->raycastTarget = false;
  image(rect("Edge", mark, {140, 207}), "", Color(1.0f, 0.8f, 0.2f, 1))->raycastTarget = false;
  return mark;
}

void buildTrickArea(GameObject* t, int seats) {
  t->setSize({700, 440});
  auto* helper = t->AddComponent<TrickHelper>();
  // Wide enough that neighbouring cards of the trick barely overlap.
  const float rx = seats == 4 ? 210.0f : 300.0f;
  const float ry = seats == 4 ? 120.0f : 130.0f;
  // The halo of the card winning the trick so far, under the cards.
  GameObject* marker = winningCardMark("WinningCard", t);
  marker->SetActive(false);
  helper->winnerMarker = marker;
  for (int k = 1; k <= seats; ++k) {
    GameObject* slot = GameObject::Create("Slot" + std::to_string(k), t);
    slot->setSize({126, 193.3f});
    slot->localPosition = seatPoint(k, seats, rx, ry);
    slot->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    helper->trickCards.push_back(slot);
  }
  // Over the lower edge of each card: the name of the seat that played it.
  // On a phone's screen the name is larger, on up to two lines; the tags of
  // neighbouring seats still keep apart.
  const bool phone = engine::Screen::small;
  const Vec2 tagSize = phone ? Vec2{150, 84} : Vec2{126, 40};
  for (int k = 1; k <= seats; ++k) {
    const Vec3 at = seatPoint(k, seats, rx, ry);
    GameObject* tag = rect("SeatTag" + std::to_string(k), t, tagSize, {at.x, at.y - 74, 0});
    image(tag, "", Color(0.08f, 0.05f, 0.03f, 0.85f))->raycastTarget = false;
    engine::Text* name =
        scenekit::text("Name", tag, {tagSize.x - 4, tagSize.y}, {}, "", phone ? 34 : 22);
    name->bold = true;
    name->color = Color(1, 0.95f, 0.85f, 1);
    name->wrap = phone;
    tag->SetActive(false);
    helper->seatTags.push_back(tag);
  }
  // In the middle of the trick once it is complete: who takes it.
  GameObject* caption = rect("TrickTaken", t, phone ? Vec2{420, 64} : Vec2{300, 50}, {});
  image(caption, "", scenekit::kPlate)->raycastTarget = false;
  engine::Text* taken =
      scenekit::text("Text", caption, phone ? Vec2{408, 60} : Vec2{288, 46}, {}, "", phone ? 34 : 26);
  taken->bold = true;
  taken->color = scenekit::kGoldText;
  taken->wrap = false;
  caption->SetActive(false);
  helper->winnerCaption = caption;
}

void buildBotTemplate(GameObject* t) {
  t->setSize({200, 200});
  auto* bot = t->AddComponent<Bot>();
  GameObject* turn = GameObject::Create("TurnStatus", t);
  turn->setSize({190, 190});
  image(turn, "turn/marker")->raycastTarget = false;
  bot->turnStatus = turn;
  GameObject* ring = GameObject::Create("Ring", t);
  ring->setSize({150, 150});
  bot->groupRing = image(ring, "ring");
  GameObject* avatar = GameObject::Create("Avatar", t);
  avatar->setSize({124, 124});
  bot->playerImage = image(avatar, "");
  bot->playerName = namePlate(t, {0, -92, 0});
  GameObject* hand = GameObject::Create("Hand", t);
  hand->setSize({260, 120});
  hand->AddComponent<engine::LayoutGroup>()->spacing = -90;
  hand->AddComponent<engine::CanvasGroup>()->alpha = 0;  // the bots' hands are not shown
  bot->handTransform = hand;
  bot->chatBox = speechBubble(t, {0, 118, 0});
}

void buildSeatLineTemplate(GameObject* t) {
  t->setSize({600, 84});
  auto* line = t->AddComponent<ScoreBoardPlayer>();
  image(t, "", Color(0.1f, 0.06f, 0.03f, 0.35f))->raycastTarget = false;
  GameObject* ring = GameObject::Create("Ring", t);
  ring->setSize({84, 84});
  ring->localPosition = {-240, 0, 0};
  image(ring, "ring", Color(1, 0.85f, 0.2f, 1));
  line->animatedRing = ring;
  GameObject* avatar = GameObject::Create("Avatar", t);
  avatar->setSize({68, 68});
  avatar->localPosition = {-240, 0, 0};
  line->image = image(avatar, "");
  // On a phone's screen the coins take room from the name: the sums are
  // larger there.
  const bool phone = engine::Screen::small;
  GameObject* name = GameObject::Create("Name", t);
  name->setSize({phone ? 240.0f : 300.0f, 60});
  name->localPosition = {phone ? -60.0f : -30.0f, 0, 0};
  line->name = name->AddComponent<engine::Text>();
  line->name->alignment = engine::TextAlign::Left;
  line->name->fontSize = 32;
  line->name->bold = true;
  GameObject* coin = GameObject::Create("Coin", t);
  coin->setSize({40, 40});
  coin->localPosition = {phone ? 85.0f : 150.0f, 0, 0};
  image(coin, "coin")->raycastTarget = false;
  GameObject* coins = GameObject::Create("Coins", t);
  coins->setSize({phone ? 190.0f : 130.0f, 60});
  coins->localPosition = {phone ? 205.0f : 235.0f, 0, 0};
  line->coins = coins->AddComponent<engine::Text>();
  line->coins->fontSize = 32;
  line->coins->bold = true;
  line->coins->color = scenekit::kGoldText;
}

void buildCoinStackTemplate(GameObject* t) {
  t->setSize({90, 90});
  image(t, "coin/stack");
  GameObject* amount = GameObject::Create("Amount", t);
  amount->setSize({140, 40});
  amount->localPosition = {0, -60, 0};
  auto* label = amount->AddComponent<engine::Text>();
  label->fontSize = 26;
  label->bold = true;
  label->color = scenekit::kGoldText;
}

// The table's templates (a card, a bot seat, a score-board line, a coin stack
// and the trick area of each table size), by their names. Each is built once
// per engine and kept from one deal's scene to the next: nothing of a deal is
// written into a template, and every deal clones the same ones.
GameObject* tableTemplate(const std::string& name) {
  static const bool registered = [] {
    const auto add = [](const std::string& key, void (*fill)(GameObject*)) {
      engine::Resources::Register("Table/" + key, [key, fill](GameObject* t) {
        t->name = key;
        fill(t);
      });
    };
    add("Card", buildCardTemplate);
    add("BotSeat", buildBotTemplate);
    add("SeatLine", buildSeatLineTemplate);
    add("CoinStack", buildCoinStackTemplate);
    add("TrickArea4", [](GameObject* t) { buildTrickArea(t, 4); });
    add("TrickArea6", [](GameObject* t) { buildTrickArea(t, 6); });
    add("TrickArea8", [](GameObject* t) { buildTrickArea(t, 8); });
    return true;
  }();
  (void)registered;
  return engine::Resources::Load("Table/" + name);
}

std::vector<GameObject*> seatPositions(GameObject* canvas, int seats) {
  std::vector<GameObject*> list;
  GameObject* group = rect("Seats" + std::to_string(seats), canvas, kCanvasSize);
  const std::vector<Vec3> points = botSeatPoints(seats);
  for (int k = 1; k < seats; ++k)
    list.push_back(rect("Seat" + std::to_string(k), group, {200, 200}, points[std::size_t(k - 1)]));
  return list;
}

void buildScoreBoard(GameObject* canvas, GameSettings* settings) {
  GameObject* root = rect("ScoreBoard", canvas, kCanvasSize);
  auto* board = root->AddComponent<ScoreBoard>();
  board->winnerTemplate = tableTemplate("SeatLine");

  // The live score, top left: tricks and the tens of each suit per team.
  GameObject* live = rect("LiveScore", root, {420, 170}, {225, -100, 0}, {0, 1});
  image(live, "", scenekit::kPlate);
  const Color teamColor[2] = {Color(0.55f, 0.85f, 1, 1), Color(1, 0.6f, 0.55f, 1)};
  text("HeadHand", live, {80, 40}, {-65, 52, 0}, "Tricks", 22)->color = scenekit::kGoldText;
  for (int s = 1; s <= 4; ++s) {
    GameObject* icon = rect("HeadSuit" + std::to_string(s), live, {34, 34}, {5.0f + 58 * (s - 1), 52, 0});
    image(icon, "suit/" + std::to_string(s))->preserveAspect = true;
  }
  const char* suits[] = {"Hand", "Club", "Diamond", "Heart", "Spade"};
  engine::Text* labels[2][5];
  for (int team = 0; team < 2; ++team) {
    engine::Text* teamName = text("Team" + std::to_string(team + 1) + "Name", live, {110, 44},
                                  {-150, 5.0f - 50 * team, 0}, team == 0 ? "Us" : "Them", 28);
    teamName->bold = true;
    teamName->color = teamColor[team];
    for (int i = 0; i < 5; ++i) {
      const float x = i == 0 ? -65.0f : 5.0f + 58 * (i - 1);
      labels[team][i] = text("Team" + std::to_string(team + 1) + suits[i], live, {60, 44},
                             {x, 5.0f - 50 * team, 0}, "0", 32);
      labels[team][i]->bold = true;
    }
  }
  board->Team1Hand = labels[0][0];
  board->Team1ClubMind = labels[0][1];
  board->Team1DiamondMindi = labels[0][2];
  board->Team1HeartMindi = labels[0][3];
  board->Team1SpadeMindi = labels[0][4];
  board->Team2Hand = labels[1][0];
  board->Team2ClubMind = labels[1][1];
  board->Team2DiamondMindi = labels[1][2];
  board->Team2HeartMindi = labels[1][3];
  board->Team2SpadeMindi = labels[1][4];
  // A score that changes pulses once.
  for (engine::Text* hand : {board->Team1Hand, board->Team2Hand}) {
    auto* pulse = hand->gameObject()->AddComponent<engine::Animator>();
    engine::AnimationClip& clip = pulse->clips["handAnim"];
    clip.duration = 0.45f;
    clip.pingPong = true;
    clip.scaleTo = {1.45f, 1.45f, 1};
  }

  // The tens-taken banner: the ribbon (its art carries the word) with the
  // count on a medal below it.
  GameObject* mindi = rect("MindiTaken", root, {540, 150}, {0, 60, 0});
  image(mindi, "banner/mindi");
  GameObject* medal = rect("Medal", mindi, {160, 160}, {0, -140, 0});
  image(medal, "badge");
  engine::Text* mindiText = text("Text", medal, {110, 100}, {0, 0, 0}, "", 24);
  mindiText->bold = true;
  mindiText->color = scenekit::kInk;
  // Below the medal: the team the tens went to, in its colour.
  GameObject* forTeam = rect("ForTeam", mindi, {420, 56}, {0, -250, 0});
  image(forTeam, "", scenekit::kPlate)->raycastTarget = false;
  board->mindiTeamText = text("Text", forTeam, {400, 50}, {0, 0, 0}, "", 30);
  board->mindiTeamText->bold = true;
  board->mindiTakenAnimation = mindi;

  // The winner animation.
  GameObject* winner = rect("WinnerAnimation", root, kCanvasSize);
  image(winner, "", Color(0, 0, 0, 0.45f));
  image(rect("Vignette", winner, kCanvasSize), "overlay")->raycastTarget = false;
  GameObject* glow = rect("Glow", winner, {1100, 420}, {0, 150, 0});
  board->winnerGlow = image(glow, "glow");
  board->winnerGlow->raycastTarget = false;
  for (int i = -1; i <= 1; ++i) {
    GameObject* star = rect("Star" + std::to_string(i + 2), winner, i == 0 ? Vec2{120, 120} : Vec2{84, 84},
                            {170.0f * float(i), i == 0 ? 320.0f : 290.0f, 0});
    image(star, "star")->raycastTarget = false;
    board->winnerStars.push_back(star);
  }
  board->winnerAnimationPanelText = text("Headline", winner, {1200, 150}, {0, 150, 0}, "", 110);
  board->winnerAnimationPanelText->bold = true;
  board->winnerAnimationPanelText->color = scenekit::kGoldText;
  board->winAniInfoText = text("Info", winner, {1200, 120}, {0, -20, 0}, "", 44);
  board->winAniInfoText->color = Color(1, 0.95f, 0.85f, 1);
  GameObject* ex1 = rect("Explosion1", winner, {400, 400}, {-560, 140, 0});
  ex1->AddComponent<engine::ParticleEffect>()->kind = "sparks";
  GameObject* ex2 = rect("Explosion2", winner, {400, 400}, {560, 140, 0});
  ex2->AddComponent<engine::ParticleEffect>()->kind = "sparks";
  board->explosionEffect1 = ex1;
  board->explosionEffect2 = ex2;
  board->winnerAnimationPopup = winner;

  // The score-board popup: one column per team, and the deal controls.
  GameObject* popupPanel = scenekit::popup("ScoreBoardPopup", root, {1460, 960}, "Score Board");
  GameObject* popup = popupPanel->parent();
  const float columnX[2] = {-350, 350};
  GameObject* columns[2];
  engine::Text* results[2];
  engine::Text* infos[2];
  for (int team = 0; team < 2; ++team) {
    const std::string n = std::to_string(team + 1);
    // Title, result, up to four seat rows and the totals, top to bottom, apart
    // at eight seats in every language.
    engine::Text* title = text("Team" + n + "Title", popupPanel, {620, 56}, {columnX[team], 236, 0},
                               team == 0 ? "Your Team" : "Opponents", 42);
    title->bold = true;
    title->color = teamColor[team];
    results[team] = text("Team" + n + "Winner", popupPanel, {620, 56}, {columnX[team], 184, 0}, "", 44);
    results[team]->bold = true;
    results[team]->color = scenekit::kGoldText;
    GameObject* column = rect("Team" + n + "Players", popupPanel, {620, 360}, {columnX[team], -24, 0});
    auto* layout = column->AddComponent<engine::LayoutGroup>();
    layout->horizontal = false;
    layout->spacing = 6;
    columns[team] = column;
    infos[team] = text("Team" + n + "Info", popupPanel, {620, 100}, {columnX[team], -258, 0}, "", 32);
  }
  board->team1Player = columns[0];
  board->team2Player = columns[1];
  board->team1WinnerText = results[0];
  board->team2WinnerText = results[1];
  board->team1InfoText = infos[0];
  board->team2InfoText = infos[1];
  board->scoreBoardPopup = popup;

  engine::Button* next =
      scenekit::button("NextDealButton", popupPanel, {340, 112}, {190, -370, 0}, "Next deal", "button/green");
  next->onClick.AddListener(settings, &GameSettings::NextRound);
  engine::Button* menu =
      scenekit::button("MenuButton", popupPanel, {340, 112}, {-190, -370, 0}, "Menu", "button/blue");
  menu->onClick.AddListener(settings, &GameSettings::DoConfirmQuitYes);
}

// The last completed trick: a button at the bottom right (above the table
// information) and the key L open the view; a click anywhere on it closes it.
void buildLastTrickView(GameObject* canvas, int seats) {
  auto* view = GameObject::Create("LastTrickView")->AddComponent<LastTrickView>();
  engine::Button* open =
      scenekit::button("LastTrickButton", canvas, {250, 84}, {}, "Last trick", "button/blue", 30);
  open->gameObject()->setAnchors({1, 0});
  open->gameObject()->localPosition = {-140, 200, 0};
  open->onClick.AddListener(view, &LastTrickView::Toggle);
  view->openButton = open->gameObject();
  GameObject* panel = scenekit::popup("LastTrick", canvas, {1500, 560}, "Last trick");
  panel->GetComponent<engine::Image>()->raycastTarget = false;
  GameObject* layer = panel->parent();
  layer->AddComponent<engine::Button>()->onClick.AddListener(view, &LastTrickView::Toggle);
  // One entry per card of a trick at this table.
  for (int i = 0; i < seats; ++i) {
    LastTrickView::Entry e;
    e.root = rect("Entry" + std::to_string(i + 1), panel, {160, 300}, {0, -20, 0});
    e.mark = winningCardMark("Taken", e.root, {0, 30, 0});
    e.card = image(rect("Card", e.root, {126, 193.3f}, {0, 30, 0}), "");
    e.card->raycastTarget = false;
    e.name = text("Name", e.root, {160, 44}, {0, -100, 0}, "", 24);
    e.name->color = Color(1, 0.95f, 0.85f, 1);
    e.name->wrap = false;
    view->entries.push_back(e);
  }
  view->panel = layer;
}

// The in-game menu: the settings toggle (top right), its slide-in panel over
// a dimming overlay, the quit confirmation and the not-enough-coins warning.
GameSettings* buildGameSettings() {
  auto* settings = GameObject::Create("GameSettings")->AddComponent<GameSettings>();
  settings->slideInImg = engine::MakeSprite("icon/back");
  settings->slideOutImg = engine::MakeSprite("icon/settings");
  return settings;
}

void buildMenuControls(GameObject* canvas, GameSettings* settings) {
  // The overlay holds the panel: both show while the panel is open. A click
  // on the overlay outside the panel closes it.
  GameObject* overlay = rect("MenuOverlay", canvas, kCanvasSize);
  image(overlay, "overlay", Color(1, 1, 1, 0.7f));
  overlay->AddComponent<engine::Button>()->onClick.AddListener(settings, &GameSettings::Toggle);
  // Below the settings button and the trump badge, at the right edge.
  GameObject* panel = rect("MenuPanel", overlay, {420, 560}, {-240, -440 - kBannerRoom, 0}, {1, 1});
  // It slides in from the right edge and fades up.
  scenekit::slideInFromRight(panel, "SlideIn", 480, 0.25f);
  image(panel, "popup/panel");
  text("Title", panel, {340, 80}, {0, 560 * 0.375f + 4, 0}, "Menu", 46)->bold = true;
  engine::Button* quit = scenekit::button("QuitButton", panel, {320, 112}, {0, 20, 0}, "Quit", "button/red");
  engine::Button* resume =
      scenekit::button("ResumeButton", panel, {320, 112}, {0, -140, 0}, "Resume", "button/green");
  resume->onClick.AddListener(settings, &GameSettings::Toggle);
  settings->Overlay = overlay;
  settings->animator = panel->GetComponent<engine::Animator>();

  engine::Button* toggle = scenekit::iconButton("SettingsButton", canvas, {96, 96},
                                                {-70, -66 - kBannerRoom, 0}, "icon/settings", {1, 1});
  toggle->onClick.AddListener(settings, &GameSettings::Toggle);
  settings->settinButtonImage = toggle->gameObject()->GetComponent<engine::Image>();

  // The quit confirmation: the in-game menu shows it (settings->exit) and the
  // back key's window manager shows it through its opacity; both answer it.
  GameObject* exitPanel = scenekit::popup("QuitPopup", canvas, {860, 500}, "Leave the table?");
  settings->exit = exitPanel->parent();
  auto* windows = settings->gameObject()->AddComponent<WindowManager>();
  windows->QuitCanvas = settings->exit->AddComponent<engine::CanvasGroup>();
  quit->onClick.AddListener([settings, windows] {
    if (settings->exit) settings->exit->SetActive(true);
    settings->OnExitClick();
    windows->DoQuit();
  });
  settings->warningText =
      text("Message", exitPanel, {720, 140}, {0, 40, 0}, "Are You Sure You Want To Quit!", 38);
  settings->warningText->color = Color(1, 0.95f, 0.85f, 1);
  text("Note", exitPanel, {720, 50}, {0, -30, 0}, "The stake on the table is lost.", 28)->color =
      scenekit::kGoldText;
  scenekit::button("YesButton", exitPanel, {280, 112}, {-160, -150, 0}, "Yes", "button/red")
      ->onClick.AddListener(settings, &GameSettings::DoConfirmQuitYes);
  scenekit::button("NoButton", exitPanel, {280, 112}, {160, -150, 0}, "No", "button/green")
      ->onClick.AddListener([settings, windows] {
        settings->DoConfirmQuitNo();
        windows->DoConfirmQuitNo();
      });

  // Not enough coins for the next stake: back to the menu.
  GameObject* warnPanel = scenekit::popup("WarningPopup", canvas, {860, 460}, "Not enough coins");
  settings->warningPopup = warnPanel->parent();
  text("Message", warnPanel, {720, 120}, {0, 20, 0}, "Your coins do not cover the stake of this table.", 34)
      ->color = Color(1, 0.95f, 0.85f, 1);
  scenekit::button("OkButton", warnPanel, {280, 112}, {0, -140, 0}, "OK", "button/gold")
      ->onClick.AddListener(settings, &GameSettings::DoConfirmQuitYes);
  settings->warningPopup->SetActive(false);
}

}  // namespace

void BuildGameScene() {
  // The deal's record first: it takes the generator's state (or puts back a
  // stored deal's) before any part of the table draws.
  GameObject::Create("DealJournal")->AddComponent<DealJournal>();
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->setSize(kCanvasSize);
  GameObject* table = rect("Table", canvas, kCanvasSize);
  table->tag = SceneController::BackTag;
  image(table, shellobjects::BackgroundPicture());
  GameObject* felt = rect("Felt", table, {1560, 850}, {0, -10, 0});
  felt->tag = "Table";
  image(felt, shellobjects::TablePicture())->raycastTarget = false;

  shellobjects::AddSceneServices();
  GameObject::Create("TablePace")->AddComponent<TablePace>();

  // The card art comes first: every card drawn reads it.
  GameObject::Create("CardSpriteHolder")->AddComponent<CardSpriteHolder>();
  GameObject::Create("CardModel")->AddComponent<CardModel>();
  GameObject::Create("BotHelper")->AddComponent<BotHelper>();
  GameSettings* settings = buildGameSettings();

  // Motion, with the coin stacks of the stake collection and the pot.
  auto* anim = GameObject::Create("AnimationManager")->AddComponent<AnimationManager>();
  GameObject* pot = rect("Pot", canvas, {150, 112}, {-470, 60, 0});
  image(pot, "pot");
  anim->coinStackTemplate = tableTemplate("CoinStack");
  anim->coinsTransform = pot;

  // The stock in the middle of the table; the trick area is created under it.
  GameObject* deck = rect("Deck", canvas, kCardSize, {0, -10, 0});
  auto* dealer = GameObject::Create("Dealer")->AddComponent<Dealer>();
  dealer->deckTransform = deck;
  dealer->cardTemplate = tableTemplate("Card");

  // The board before the seats: its cards-dealt listener runs first.
  auto* board = GameObject::Create("BoardManager")->AddComponent<BoardManager>();
  GameObject* potPlate = rect("PotPlate", pot, {170, 44}, {0, -80, 0});
  image(potPlate, "", scenekit::kPlate);
  GameObject* potCoin = rect("Coin", potPlate, {34, 34}, {-62, 0, 0});
  image(potCoin, "coin");
  board->betCoins = text("PotAmount", potPlate, {120, 40}, {16, 0, 0}, "0", 30);
  board->betCoins->bold = true;
  board->betCoins->color = scenekit::kGoldText;

  // The human seat, bottom centre: the avatar at the left, the hand fanned
  // across the middle.
  GameObject* seat = rect("PlayerSeat", canvas, {1400, 330}, {0, 175, 0}, {0.5f, 0});
  auto* player = seat->AddComponent<Player>();
  const bool largeCards = UserPrefs::LargeCards != 0;
  // Large cards sit higher so their lower edge stays in the window.
  GameObject* hand = largeCards ? rect("Hand", seat, {1040, 300}, {110, -22, 0})
                                : rect("Hand", seat, {1040, 230}, {110, -60, 0});
  auto* handLayout = hand->AddComponent<engine::LayoutGroup>();
  handLayout->spacing = -62;
  if (largeCards) hand->AddComponent<HandCardSize>()->size = kCardSize * kLargeCardScale;
  player->handTransform = hand;
  // Keyboard play: a gold halo behind the card the arrow keys chose.
  auto* keys = seat->AddComponent<HandKeyboard>();
  GameObject* focus = rect("KeyFocus", seat, kCardSize + HandKeyboard::kMarkerMargin, {});
  focus->SetAsFirstSibling();
  image(focus, "glow", Color{1.0f, 0.82f, 0.25f, 1})->raycastTarget = false;
  focus->SetActive(false);
  keys->marker = focus;
  // The turn shows in the hand: its playable cards raised, the pointed one
  // higher, and a label over the avatar. After the keyboard: it raises the
  // card the keys chose in this frame.
  auto* look = seat->AddComponent<HandLook>();
  GameObject* yourTurn = rect("YourTurn", seat, {220, 46}, {-640, 62, 0});
  image(yourTurn, "", scenekit::kPlate)->raycastTarget = false;
  engine::Text* yourTurnText = text("Text", yourTurn, {210, 42}, {}, "Your turn", 28);
  yourTurnText->bold = true;
  yourTurnText->color = scenekit::kGoldText;
  yourTurnText->wrap = false;
  yourTurn->SetActive(false);
  look->turnLabel = yourTurn;
  GameObject* turn = rect("TurnStatus", seat, {180, 180}, {-640, -50, 0});
  image(turn, "turn/marker")->raycastTarget = false;
  player->turnStatus = turn;
  // The human's team ring, in the colour the bots of the same team get.
  engine::Image* humanRing = image(rect("Ring", seat, {144, 144}, {-640, -50, 0}), "ring");
  GameObject* avatar = rect("Avatar", seat, {118, 118}, {-640, -50, 0});
  player->playerImage = image(avatar, "");
  player->playerName = namePlate(seat, {-640, -140, 0});
  player->chatBox = speechBubble(seat, {-525, 150, 0});
  player->hiddenCardTransform = rect("HiddenCard", seat, {126, 193.3f}, {560, 150, 0});
  // The hint: its button at the bottom-left corner, a halo behind the card it
  // marks (drawn before the hand) and the line that says why above the card.
  auto* hint = seat->AddComponent<ExpertHint>();
  const Color hintColour{0.55f, 0.85f, 1.0f, 1};
  GameObject* hintEdge = rect("HintEdge", seat, kCardSize + ExpertHint::kEdgeMargin, {});
  for (const char* side : {"Top", "Bottom", "Left", "Right"})
    image(rect(side, hintEdge, {ExpertHint::kEdgeWidth, ExpertHint::kEdgeWidth}), "", hintColour)->raycastTarget =
        false;
  hintEdge->SetActive(false);
  hint->markerEdge = hintEdge;
  GameObject* hintHalo = rect("HintHalo", seat, kCardSize + ExpertHint::kMarkerMargin, {});
  hintHalo->SetAsFirstSibling();
  image(hintHalo, "glow", hintColour)->raycastTarget = false;
  hintHalo->SetActive(false);
  hint->marker = hintHalo;
  hint->button = scenekit::button("HintButton", canvas, {190, 84}, {}, "Hint", "button/gold", 32);
  hint->button->gameObject()->setAnchors({0, 0});
  hint->button->gameObject()->localPosition = {120, 62, 0};
  hint->button->onClick.AddListener(hint, &ExpertHint::Ask);

  // Set-up: trick areas, bot seats and their positions, table-info labels.
  auto* setup = GameObject::Create("SetupGameBoard")->AddComponent<SetupGameBoard>();
  // Only the table's own size: the packs, and so the seats, are fixed before
  // the scene loads (the dealer reads them from the same packs).
  const int seats = TableRules::tableShape(Dealer::deckCount).noOfPlayer;
  const int layout = TableRules::trickAreaTemplate(seats);
  const std::array<int, 3> layoutSeats{4, 6, 8};
  setup->templateTrickHands[std::size_t(layout)] =
      tableTemplate("TrickArea" + std::to_string(layoutSeats[std::size_t(layout)]));
  (layout == 2   ? setup->eightPlayerTrans
   : layout == 1 ? setup->sixPlayerTrans
                 : setup->fourPlayerTrans) = seatPositions(canvas, layoutSeats[std::size_t(layout)]);
  setup->templateBot = tableTemplate("BotSeat");
  humanRing->color = setup->userGroupColor;
  // The table's facts, one a line; larger on a phone's screen, where the box
  // keeps its place by its lower right corner.
  const bool phone = engine::Screen::small;
  const float infoLine = phone ? 46 : 34, infoWidth = phone ? 320 : 250;
  const float infoHeight = 4 * infoLine + 12;
  GameObject* info = rect("TableInfo", canvas, {infoWidth, infoHeight},
                          {-15 - infoWidth / 2, 4 + infoHeight / 2, 0}, {1, 0});
  image(info, "", scenekit::kPlate);
  const auto infoText = [&](const char* name, int row) {
    return text(name, info, {infoWidth - 10, infoLine}, {0, infoLine * (1.5f - float(row)), 0}, "",
                phone ? 32.0f : 24.0f);
  };
  setup->deckCountText = infoText("DeckCount", 0);
  setup->gameModeText = infoText("GameMode", 1);
  setup->jokerText = infoText("Joker", 2);
  setup->botLevelText = infoText("BotLevel", 3);
  setup->botLevelText->bold = true;
  auto* names = GameObject::Create("RandomPlayerManager")->AddComponent<RandomPlayerManager>();
  names->playerNamesString = std::string(BotNames::playerNamesString);

  // The trump badge, kept at the top-right corner once shown.
  GameObject* badge = rect("HakamDisplay", canvas, {130, 130}, {-210, -76 - kBannerRoom, 0}, {1, 1});
  image(badge, "badge");
  image(rect("Suit", badge, {70, 70}), "")->preserveAspect = true;
  auto* hakam = GameObject::Create("HakamManager")->AddComponent<HakamManager>();
  hakam->hakamDisplay = badge;
  for (int s = 1; s <= 4; ++s) hakam->hakamSprite.push_back(engine::MakeSprite("suit/" + std::to_string(s)));

  // The dimming layer of the trump presentations.
  GameObject* overlay = rect("Overlay", canvas, kCanvasSize);
  image(overlay, "overlay");
  overlay->SetActive(false);
  board->overlay = overlay;

  buildScoreBoard(canvas, settings);

  // The rate-us prompt.
  GameObject* ratePanel = scenekit::popup("RateUsPopup", canvas, {860, 460}, "Enjoying the game?");
  GameObject* rate = ratePanel->parent();
  text("Message", ratePanel, {720, 100}, {0, 20, 0}, "Tell us with a few stars.", 34);
  engine::Button* rateButton =
      scenekit::button("RateButton", ratePanel, {340, 112}, {-190, -140, 0}, "Rate Us", "button/gold");
  rateButton->onClick.AddListener(board, &BoardManager::RateUs);
  engine::Button* laterButton =
      scenekit::button("LaterButton", ratePanel, {340, 112}, {190, -140, 0}, "Later", "button/blue");
  laterButton->onClick.AddListener([rate] { rate->SetActive(false); });
  rate->SetActive(false);
  board->rateUsPopup = rate;

  // Over the hand: why the hinted card.
  GameObject* hintLine = rect("HintReason", canvas, {520, 52}, {});
  image(hintLine, "", scenekit::kPlate)->raycastTarget = false;
  hint->reasonText = text("Text", hintLine, {508, 48}, {}, "", 26);
  hint->reasonText->bold = true;
  hint->reasonText->color = Color(0.62f, 0.88f, 1.0f, 1);
  hint->reasonText->wrap = false;
  hintLine->SetActive(false);
  hint->reasonPlate = hintLine;

  buildLastTrickView(canvas, seats);

  // The menu last: it draws over the table and its popups.
  buildMenuControls(canvas, settings);
  look->covers = {settings->Overlay, settings->exit};
  hint->covers = look->covers;

  // The words of the table's own labels in the chosen language (the game's
  // messages stay as they are).
  static const std::vector<std::pair<std::string, std::string>> kLabels = {
      {"Tricks", "tricks"},
      {"Us", "us"},
      {"Them", "them"},
      {"Your Team", "your_team"},
      {"Opponents", "opponents"},
      {"Score Board", "score_board"},
      {"Next deal", "next_deal"},
      {"Menu", "menu"},
      {"Quit", "quit"},
      {"Resume", "resume"},
      {"Leave the table?", "leave_table"},
      {"The stake on the table is lost.", "stake_lost"},
      {"Yes", "yes"},
      {"No", "no"},
      {"Not enough coins", "not_enough_coins"},
      {"Your coins do not cover the stake of this table.", "coins_short"},
      {"OK", "ok"},
      {"Enjoying the game?", "rate_title"},
      {"Tell us with a few stars.", "rate_body"},
      {"Rate Us", "rate_us"},
      {"Later", "later"},
      {"Last trick", "last_trick"},
      {"Are You Sure You Want To Quit!", "quit_question"},
      {"Your turn", "your_turn"},
      {"Hint", "hint"}};
  shellobjects::localizeLabels(canvas, kLabels);
}

void RegisterGameScene() {
  engine::SceneManager::Register("Game", [] { BuildGameScene(); });
}
