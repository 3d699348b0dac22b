#pragma once
// Turns the table configuration into a seated table when the game scene
// opens: the table-info labels, the bots with their names and avatars, the
// score board's seat lines, the stake collection, the dealer (a high-card
// draw on the first deal of a run, rotation afterwards) and the dealing.
#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/Singleton.h"
#include "engine/ui/Widgets.h"
#include "table/rules/CardValue.h"

class SetupGameBoard : public engine::Component, public engine::Singleton<SetupGameBoard> {
 public:
  // Trick areas for 4, 6 and 8 seats.
  std::array<engine::GameObject*, 3> templateTrickHands{};
  // Bot seat positions for 3, 5 and 7 bots, in seat-id order.
  std::vector<engine::GameObject*> fourPlayerTrans;
  std::vector<engine::GameObject*> sixPlayerTrans;
  std::vector<engine::GameObject*> eightPlayerTrans;
  engine::GameObject* templateBot = nullptr;
  engine::Color userGroupColor{0.2f, 0.6f, 1.0f, 1.0f};
  engine::Color botGroupColor{1.0f, 0.3f, 0.3f, 1.0f};
  engine::Text* deckCountText = nullptr;
  engine::Text* gameModeText = nullptr;
  engine::Text* jokerText = nullptr;
  // How the computer players choose: classic or expert.
  engine::Text* botLevelText = nullptr;

  void ShowTableInfoText();
  void SpawnBots();
  void ChooseFirstDealer();

 protected:
  void Awake() override;

 private:
  engine::Sequence setUpBoard();
  engine::Sequence DealRandomCard();
  // Owned by the draw card it moves: it ends when the card goes.
  static engine::Sequence flyDrawCard(engine::GameObject* card, engine::Vec3 to);

  std::vector<engine::GameObject*> drawCards_;
  // The values the draw cards show. They belong to the board, not to the draw
  // sequence: a card's flight may end after the sequence that made it (a long
  // frame ends the flight and the wait after it in one go).
  std::vector<CardValue> drawValues_;
};
