/*
 * Fills one seat's line with the avatar, the name and the coins of the result. set copies the
 * picture and the name once, so later changes to the seat do not reach the line, and it also
 * switches the winner ring off, so activeWinnerRing has to come after it.
 */
#include "table/ScoreBoardPlayer.h"

#include "engine/GameObject.h"
#include "shell/LocalizationManager.h"
#include "table/BoardManager.h"
#include "table/Dealer.h"
#include "table/Player.h"
#include "table/TableLinks.h"
#include "table/TableSeat.h"
#include "table/rules/ScoreRules.h"

// Points the copied fields at the clone's own widgets; otherwise a cloned line would write into
// those of the template.
void ScoreBoardPlayer::OnCloned(const engine::CloneMap& map) {
  map.remap(image);
  map.remap(name);
  map.remap(animatedRing);
  map.remap(coins);
}

void ScoreBoardPlayer::set(int id) {
  const engine::Image* fromImage = nullptr;
  const engine::Text* fromName = nullptr;
  if (id == Dealer::noOfPlayer) {
    if (const Player* human = tablelinks::need<Player>("Player", "ScoreBoardPlayer.set")) {
      fromImage = human->playerImage;
      fromName = human->playerName;
    }
  } else if (const BoardManager* board =
                 tablelinks::need<BoardManager>("BoardManager", "ScoreBoardPlayer.set")) {
    if (const TableSeat* bot = tablelinks::seatOf(board->Players, id, "ScoreBoardPlayer.set")) {
      fromImage = bot->playerImage;
      fromName = bot->playerName;
    }
  }
  if (image && fromImage) image->sprite = fromImage->sprite;
  if (name && fromName) name->text = fromName->text;
  if (animatedRing) animatedRing->SetActive(false);
}

void ScoreBoardPlayer::activeWinnerRing() {
  if (animatedRing) animatedRing->SetActive(true);
}

void ScoreBoardPlayer::setCoins(int64_t amt) {
  if (!coins) return;
  // The line's sign ("+ " or "-") with the amount as the language writes it.
  const std::string plain = ScoreRules::seatLineCoinText(amt);
  const int64_t magnitude = amt < 0 ? -amt : amt;
  // Cuts the plain digits off the end and keeps the sign: for 500, "+ 500" less 3 characters
  // leaves "+ ". This relies on seatLineCoinText ending in ungrouped digits.
  coins->text = plain.substr(0, plain.size() - std::to_string(magnitude).size()) +
                LocalizationManager::Number(magnitude);
  coins->color = coinColour(amt);
}

engine::Color ScoreBoardPlayer::coinColour(int64_t amount) {
  return amount >= 0 ? engine::Color(0.0f, 1.0f, 0.0f, 1.0f) : engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
}
