#include "scenes/GameScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "bots/Bot.h"
#include "bots/BotHelper.h"
#include "content/BotNames.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Widgets.h"
#include "motion/AnimationManager.h"
#include "progress/CardSpriteHolder.h"
#include "table/BoardManager.h"
#include "table/Card.h"
#include "table/CardModel.h"
#include "table/Dealer.h"
#include "table/HakamManager.h"
#include "table/Player.h"
#include "table/RandomPlayerManager.h"
#include "table/ScoreBoard.h"
#include "table/ScoreBoardPlayer.h"
#include "table/SetupGameBoard.h"
#include "table/TrickHelper.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Vec2 kCanvasSize{1920, 1080};
constexpr Vec2 kCardSize{140, 215};
constexpr Color kPanel{0.08f, 0.1f, 0.14f, 0.92f};

GameObject* rect(const std::string& name, GameObject* parent, Vec2 size, Vec3 pos = {},
                 Vec2 anchor = {0.5f, 0.5f}) {
  GameObject* g = GameObject::Create(name, parent);
  g->setAnchors(anchor);
  g->setSize(size);
  g->localPosition = pos;
  return g;
}

engine::Image* image(GameObject* g, const std::string& sprite, Color color = Color::white()) {
  auto* img = g->AddComponent<engine::Image>();
  if (!sprite.empty()) img->sprite = engine::MakeSprite(sprite);
  img->color = color;
  return img;
}

engine::Text* text(const std::string& name, GameObject* parent, Vec2 size, Vec3 pos, const std::string& value,
                   float fontSize = 36, Vec2 anchor = {0.5f, 0.5f}) {
  GameObject* g = rect(name, parent, size, pos, anchor);
  auto* t = g->AddComponent<engine::Text>();
  t->text = value;
  t->fontSize = fontSize;
  return t;
}

// A point on the table's ellipse for seat k of n: the human (seat n) at the
// bottom, the others clockwise from the left in play order.
Vec3 seatPoint(int k, int n, float rx, float ry) {
  const float degrees = 270.0f - float(k) * 360.0f / float(n);
  const float a = degrees * engine::kDeg2Rad;
  return {rx * std::cos(a), ry * std::sin(a), 0};
}

GameObject* speechBubble(GameObject* parent, Vec3 pos) {
  GameObject* box = rect("ChatBox", parent, {300, 90}, pos);
  image(box, "ui/chat_bubble");
  text("Text", box, {280, 70}, {}, "", 28)->color = Color::black();
  return box;
}

GameObject* buildCardTemplate() {
  GameObject* t = GameObject::CreateTemplate("Card");
  t->setSize(kCardSize);
  auto* img = image(t, "");
  auto* button = t->AddComponent<engine::Button>();
  auto* card = t->AddComponent<Card>();
  card->cardImage = img;
  button->onClick.AddListener(card, &Card::OnCardClick);
  return t;
}

GameObject* buildTrickArea(int seats) {
  GameObject* t = GameObject::CreateTemplate("TrickArea" + std::to_string(seats));
  t->setSize({700, 460});
  auto* helper = t->AddComponent<TrickHelper>();
  for (int k = 1; k <= seats; ++k) {
    GameObject* slot = GameObject::Create("Slot" + std::to_string(k), t);
    slot->setSize({126, 193.3f});
    slot->localPosition = seatPoint(k, seats, 240, 130);
    helper->trickCards.push_back(slot);
  }
  return t;
}

GameObject* buildBotTemplate() {
  GameObject* t = GameObject::CreateTemplate("BotSeat");
  t->setSize({220, 220});
  auto* bot = t->AddComponent<Bot>();
  GameObject* ring = GameObject::Create("Ring", t);
  ring->setSize({170, 170});
  bot->groupRing = image(ring, "ui/ring");
  GameObject* avatar = GameObject::Create("Avatar", t);
  avatar->setSize({150, 150});
  bot->playerImage = image(avatar, "");
  GameObject* turn = GameObject::Create("TurnStatus", t);
  turn->setSize({190, 190});
  image(turn, "ui/turn_glow", Color(1, 0.9f, 0.3f, 1));
  bot->turnStatus = turn;
  GameObject* name = GameObject::Create("Name", t);
  name->setSize({220, 44});
  name->localPosition = {0, -110, 0};
  bot->playerName = name->AddComponent<engine::Text>();
  bot->playerName->fontSize = 30;
  GameObject* hand = GameObject::Create("Hand", t);
  hand->setSize({260, 120});
  hand->localScale = {0.5f, 0.5f, 1};
  hand->AddComponent<engine::LayoutGroup>()->spacing = -90;
  hand->AddComponent<engine::CanvasGroup>()->alpha = 0;  // the bots' hands are not shown
  bot->handTransform = hand;
  GameObject* chat = GameObject::Create("ChatBox", t);
  chat->setSize({300, 90});
  chat->localPosition = {0, 150, 0};
  image(chat, "ui/chat_bubble");
  GameObject* chatText = GameObject::Create("Text", chat);
  chatText->setSize({280, 70});
  auto* label = chatText->AddComponent<engine::Text>();
  label->fontSize = 28;
  label->color = Color::black();
  bot->chatBox = chat;
  return t;
}

GameObject* buildSeatLineTemplate() {
  GameObject* t = GameObject::CreateTemplate("SeatLine");
  t->setSize({620, 100});
  auto* line = t->AddComponent<ScoreBoardPlayer>();
  GameObject* ring = GameObject::Create("Ring", t);
  ring->setSize({96, 96});
  ring->localPosition = {-250, 0, 0};
  image(ring, "ui/winner_ring", Color(1, 0.85f, 0.2f, 1));
  line->animatedRing = ring;
  GameObject* avatar = GameObject::Create("Avatar", t);
  avatar->setSize({80, 80});
  avatar->localPosition = {-250, 0, 0};
  line->image = image(avatar, "");
  GameObject* name = GameObject::Create("Name", t);
  name->setSize({280, 60});
  name->localPosition = {-40, 0, 0};
  line->name = name->AddComponent<engine::Text>();
  line->name->alignment = engine::TextAlign::Left;
  GameObject* coins = GameObject::Create("Coins", t);
  coins->setSize({180, 60});
  coins->localPosition = {210, 0, 0};
  line->coins = coins->AddComponent<engine::Text>();
  return t;
}

GameObject* buildCoinStackTemplate() {
  GameObject* t = GameObject::CreateTemplate("CoinStack");
  t->setSize({90, 90});
  image(t, "ui/coin_stack");
  GameObject* amount = GameObject::Create("Amount", t);
  amount->setSize({140, 40});
  amount->localPosition = {0, -60, 0};
  amount->AddComponent<engine::Text>()->fontSize = 26;
  return t;
}

std::vector<GameObject*> seatPositions(GameObject* canvas, int seats) {
  std::vector<GameObject*> list;
  GameObject* group = rect("Seats" + std::to_string(seats), canvas, kCanvasSize);
  for (int k = 1; k < seats; ++k)
    list.push_back(rect("Seat" + std::to_string(k), group, {220, 220}, seatPoint(k, seats, 780, 400)));
  return list;
}

void buildScoreBoard(GameObject* canvas) {
  GameObject* root = rect("ScoreBoard", canvas, kCanvasSize);
  auto* board = root->AddComponent<ScoreBoard>();
  board->winnerTemplate = buildSeatLineTemplate();

  // The live score, top left: tricks and the tens of each suit per team.
  GameObject* live = rect("LiveScore", root, {520, 170}, {290, -115, 0}, {0, 1});
  image(live, "ui/score_panel", kPanel);
  const char* suits[] = {"Hand", "Club", "Diamond", "Heart", "Spade"};
  for (int i = 0; i < 5; ++i)
    text(std::string("Head") + suits[i], live, {90, 36}, {-160.0f + 90 * i, 55, 0}, suits[i], 22);
  engine::Text* labels[2][5];
  for (int team = 0; team < 2; ++team)
    for (int i = 0; i < 5; ++i)
      labels[team][i] = text("Team" + std::to_string(team + 1) + suits[i], live, {90, 44},
                             {-160.0f + 90 * i, 5.0f - 55 * team, 0}, "0", 32);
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
  board->Team1Hand->gameObject()->AddComponent<engine::Animator>();
  board->Team2Hand->gameObject()->AddComponent<engine::Animator>();

  GameObject* mindi = rect("MindiTaken", root, {360, 180}, {0, 140, 0});
  image(mindi, "ui/mindi_banner");
  text("Text", mindi, {340, 160}, {}, "", 56);
  board->mindiTakenAnimation = mindi;

  // The winner animation.
  GameObject* winner = rect("WinnerAnimation", root, kCanvasSize);
  image(winner, "ui/dim", Color(0, 0, 0, 0.7f));
  board->winnerAnimationPanelText = text("Headline", winner, {1200, 140}, {0, 160, 0}, "", 96);
  board->winAniInfoText = text("Info", winner, {1200, 120}, {0, 20, 0}, "", 40);
  GameObject* ex1 = rect("Explosion1", winner, {400, 400}, {-500, 100, 0});
  ex1->AddComponent<engine::ParticleEffect>()->kind = "sparks";
  GameObject* ex2 = rect("Explosion2", winner, {400, 400}, {500, 100, 0});
  ex2->AddComponent<engine::ParticleEffect>()->kind = "sparks";
  board->explosionEffect1 = ex1;
  board->explosionEffect2 = ex2;
  board->winnerAnimationPopup = winner;

  // The score-board popup: one column per team.
  GameObject* popup = rect("ScoreBoardPopup", root, {1500, 900});
  image(popup, "ui/popup", kPanel);
  const float columnX[2] = {-370, 370};
  GameObject* columns[2];
  engine::Text* results[2];
  engine::Text* infos[2];
  for (int team = 0; team < 2; ++team) {
    const std::string n = std::to_string(team + 1);
    text("Team" + n + "Title", popup, {640, 60}, {columnX[team], 380, 0},
         team == 0 ? "Your Team" : "Opponents", 44);
    results[team] = text("Team" + n + "Winner", popup, {640, 60}, {columnX[team], 320, 0}, "", 48);
    GameObject* column = rect("Team" + n + "Players", popup, {640, 440}, {columnX[team], 60, 0});
    auto* layout = column->AddComponent<engine::LayoutGroup>();
    layout->horizontal = false;
    layout->spacing = 8;
    columns[team] = column;
    infos[team] = text("Team" + n + "Info", popup, {640, 140}, {columnX[team], -280, 0}, "", 34);
  }
  board->team1Player = columns[0];
  board->team2Player = columns[1];
  board->team1WinnerText = results[0];
  board->team2WinnerText = results[1];
  board->team1InfoText = infos[0];
  board->team2InfoText = infos[1];
  board->scoreBoardPopup = popup;
}

}  // namespace

void BuildGameScene() {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->setSize(kCanvasSize);
  GameObject* table = rect("Table", canvas, kCanvasSize);
  table->tag = "Table";
  image(table, "table/0");

  // The card art comes first: every card drawn reads it.
  GameObject::Create("CardSpriteHolder")->AddComponent<CardSpriteHolder>();
  GameObject::Create("CardModel")->AddComponent<CardModel>();
  GameObject::Create("BotHelper")->AddComponent<BotHelper>();

  // Motion, with the coin stacks of the stake collection and the pot.
  auto* anim = GameObject::Create("AnimationManager")->AddComponent<AnimationManager>();
  GameObject* pot = rect("Pot", canvas, {160, 120}, {0, 330, 0});
  image(pot, "ui/pot");
  anim->coinStackTemplate = buildCoinStackTemplate();
  anim->coinsTransform = pot;

  // The stock in the middle of the table; the trick area is created under it.
  GameObject* deck = rect("Deck", canvas, kCardSize, {0, 40, 0});
  auto* dealer = GameObject::Create("Dealer")->AddComponent<Dealer>();
  dealer->deckTransform = deck;
  dealer->cardTemplate = buildCardTemplate();

  // The board before the seats: its cards-dealt listener runs first.
  auto* board = GameObject::Create("BoardManager")->AddComponent<BoardManager>();
  board->betCoins = text("PotAmount", pot, {240, 50}, {0, -85, 0}, "0", 36);

  // The human seat, bottom centre.
  GameObject* seat = rect("PlayerSeat", canvas, {1400, 330}, {0, 175, 0}, {0.5f, 0});
  auto* player = seat->AddComponent<Player>();
  GameObject* hand = rect("Hand", seat, {1100, 230}, {80, -30, 0});
  auto* handLayout = hand->AddComponent<engine::LayoutGroup>();
  handLayout->spacing = -60;
  player->handTransform = hand;
  GameObject* avatar = rect("Avatar", seat, {150, 150}, {-620, 20, 0});
  player->playerImage = image(avatar, "");
  GameObject* turn = rect("TurnStatus", seat, {190, 190}, {-620, 20, 0});
  image(turn, "ui/turn_glow", Color(1, 0.9f, 0.3f, 1));
  player->turnStatus = turn;
  player->playerName = text("Name", seat, {260, 44}, {-620, -80, 0}, "", 30);
  player->chatBox = speechBubble(seat, {-620, 170, 0});
  player->hiddenCardTransform = rect("HiddenCard", seat, {126, 193.3f}, {600, 140, 0});

  // Set-up: trick areas, bot seats and their positions, table-info labels.
  auto* setup = GameObject::Create("SetupGameBoard")->AddComponent<SetupGameBoard>();
  setup->templateTrickHands = {buildTrickArea(4), buildTrickArea(6), buildTrickArea(8)};
  setup->fourPlayerTrans = seatPositions(canvas, 4);
  setup->sixPlayerTrans = seatPositions(canvas, 6);
  setup->eightPlayerTrans = seatPositions(canvas, 8);
  setup->templateBot = buildBotTemplate();
  GameObject* info = rect("TableInfo", canvas, {300, 150}, {-170, -90, 0}, {1, 1});
  setup->deckCountText = text("DeckCount", info, {300, 44}, {0, 50, 0}, "", 30);
  setup->gameModeText = text("GameMode", info, {300, 44}, {0, 0, 0}, "", 30);
  setup->jokerText = text("Joker", info, {300, 44}, {0, -50, 0}, "", 30);
  auto* names = GameObject::Create("RandomPlayerManager")->AddComponent<RandomPlayerManager>();
  names->playerNamesString = std::string(BotNames::playerNamesString);

  buildScoreBoard(canvas);

  // The trump badge, kept at the top-right corner once shown.
  GameObject* badge = rect("HakamDisplay", canvas, {150, 150}, {-110, -250, 0}, {1, 1});
  image(badge, "ui/badge");
  image(rect("Suit", badge, {100, 100}), "");
  auto* hakam = GameObject::Create("HakamManager")->AddComponent<HakamManager>();
  hakam->hakamDisplay = badge;
  for (int s = 1; s <= 4; ++s) hakam->hakamSprite.push_back(engine::MakeSprite("suit/" + std::to_string(s)));

  // The dimming layer of the trump presentations.
  GameObject* overlay = rect("Overlay", canvas, kCanvasSize);
  image(overlay, "ui/dim", Color(0, 0, 0, 0.6f));
  overlay->SetActive(false);
  board->overlay = overlay;

  // The rate-us prompt.
  GameObject* rate = rect("RateUsPopup", canvas, {800, 420});
  image(rate, "ui/popup", kPanel);
  text("Title", rate, {700, 80}, {0, 120, 0}, "Enjoying the game?", 48);
  GameObject* rateButton = rect("RateButton", rate, {300, 90}, {-170, -120, 0});
  image(rateButton, "ui/button");
  text("Label", rateButton, {280, 80}, {}, "Rate Us", 36);
  rateButton->AddComponent<engine::Button>()->onClick.AddListener(board, &BoardManager::RateUs);
  GameObject* laterButton = rect("LaterButton", rate, {300, 90}, {170, -120, 0});
  image(laterButton, "ui/button");
  text("Label", laterButton, {280, 80}, {}, "Later", 36);
  laterButton->AddComponent<engine::Button>()->onClick.AddListener([rate] { rate->SetActive(false); });
  rate->SetActive(false);
  board->rateUsPopup = rate;
}

void RegisterGameScene() {
  engine::SceneManager::Register("Game", [] { BuildGameScene(); });
}
