#include "table/ScoreBoardPlayer.h"

#include "bots/Bot.h"
#include "engine/GameObject.h"
#include "table/BoardManager.h"
#include "table/Dealer.h"
#include "table/Player.h"
#include "table/rules/ScoreRules.h"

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
    fromImage = Player::instance->playerImage;
    fromName = Player::instance->playerName;
  } else if (auto& players = BoardManager::instance->Players; id >= 1 && id <= int(players.size())) {
    if (const Bot* bot = players[std::size_t(id - 1)]->GetComponent<Bot>()) {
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
  coins->text = ScoreRules::seatLineCoinText(amt);
  const Rgba c = ScoreRules::seatLineCoinColour(amt);
  coins->color = engine::Color(c.r, c.g, c.b, c.a);
}
