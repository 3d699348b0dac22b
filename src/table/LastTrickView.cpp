/*
 * Shows the cards of the last trick in a panel and highlights who took it. Update matches the
 * button to whether there is a trick to show and closes the panel when there is none; the L key
 * goes through Toggle. The entries are filled when the panel opens, not each frame.
 */
#include "table/LastTrickView.h"

#include "engine/Input.h"
#include "table/BoardManager.h"
#include "table/CardModel.h"
#include "table/ScoreBoard.h"
#include "table/TrickHelper.h"

namespace {

const engine::Color kName{1, 0.95f, 0.85f, 1};
const engine::Color kTakerName{1.0f, 0.86f, 0.42f, 1};

}  // namespace

bool LastTrickView::available() {
  const BoardManager* board = BoardManager::instance;
  const ScoreBoard* score = ScoreBoard::instance;
  // Without a score board the trick alone decides.
  return board && !board->lastTrick.empty() && !(score && score->winnerTeam != 0);
}

void LastTrickView::Start() {
  if (panel) panel->SetActive(false);
  if (openButton) openButton->SetActive(available());
}

void LastTrickView::Toggle() {
  if (!panel) return;
  if (shown()) {
    panel->SetActive(false);
  } else if (available()) {
    fill();
    panel->SetActive(true);
  }
}

void LastTrickView::Update() {
  const bool can = available();
  if (openButton && openButton->activeSelf() != can) openButton->SetActive(can);
  if (!can) {
    if (shown()) panel->SetActive(false);
    return;
  }
  if (engine::Input::GetKeyDown(engine::Key::L)) Toggle();
}

void LastTrickView::fill() {
  const BoardManager* board = BoardManager::instance;
  if (!board) return;
  const std::vector<Move>& trick = board->lastTrick;
  // Centres the row: four cards have their middle at 1.5 and stand at -1.5, -0.5, 0.5 and 1.5
  // times the spacing.
  const float middle = (float(trick.size()) - 1) / 2;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    if (!e.root) continue;
    // Entries beyond the trick are hidden, and moves beyond the entries are not shown.
    e.root->SetActive(i < trick.size());
    if (i >= trick.size()) continue;
    const Move& move = trick[i];
    e.root->localPosition = {(float(i) - middle) * spacing, e.root->localPosition.y, 0};
    if (e.card && move.CV && CardModel::instance) {
      // A joker that lost its power is still drawn as the joker it was.
      const bool dead = move.CV->Suit < 0;
      // Suit 0 with rank 0 asks for the joker's face.
      e.card->sprite = CardModel::instance->getCardFace(dead ? 0 : move.CV->Suit, dead ? 0 : move.CV->Rank);
    }
    const bool took = move.playerID == board->lastTrickWinner;
    if (e.name) {
      e.name->text = TrickHelper::seatName(move.playerID);
      e.name->bold = took;
      // Set for the others as well, since this entry may have shown the taker last time.
      e.name->color = took ? kTakerName : kName;
    }
    if (e.mark) e.mark->SetActive(took);
  }
}
