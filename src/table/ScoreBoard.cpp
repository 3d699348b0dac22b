/*
 * Keeps both teams' tricks and tens for a deal and settles the result. updateScore adds a finished
 * trick, refreshes the labels and calls checkWinner, which on the first decisive score records the
 * statistics and calls ShowScoreBoard for the payout and the seat lines; ShowAnimation then
 * presents the outcome. winnerTeam is shared by these steps and doubles as a latch: it is 0 while
 * the deal is open, and once it is set no later trick can settle the deal again. setUpScoreBoard
 * has to run before the result, or there are no seat lines to fill.
 */
#include "table/ScoreBoard.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "progress/panels/AchievementInterface.h"
#include "progress/PlayerStatistics.h"
#include "progress/UserPrefs.h"
#include "services/Admanager.h"
#include "shell/LocalizationManager.h"
#include "shell/SoundManager.h"
#include "table/BoardManager.h"
#include "table/Dealer.h"
#include "table/ScoreBoardPlayer.h"
#include "table/TableLinks.h"
#include "table/TableTrace.h"

namespace {

void setNumber(engine::Text* label, int32_t value) {
  if (label) label->text = std::to_string(value);
}

// A team's totals on the score board: its hands, then its mindi.
std::string totalsText(const Score& score) {
  return LocalizationManager::Format(
      "result_totals", {LocalizationManager::Number(score.hand), LocalizationManager::Number(score.mindi())});
}

// The teams' colours on the table: the human's team blue, the other red.
const engine::Color kTeamColor[2] = {engine::Color(0.55f, 0.85f, 1, 1), engine::Color(1, 0.6f, 0.55f, 1)};
const engine::Color kWonHeadline{1.0f, 0.86f, 0.42f, 1};
const engine::Color kLostHeadline{0.78f, 0.84f, 0.92f, 1};
const engine::Color kWonGlow{1, 1, 1, 1};
const engine::Color kLostGlow{0.35f, 0.45f, 0.65f, 0.55f};

void playHandAnim(engine::Text* label) {
  if (!label) return;
  if (auto* animator = label->GetComponent<engine::Animator>()) animator->Play("handAnim");
}

}  // namespace

void ScoreBoard::Awake() {
  if (!MakeSingleton(this)) return;
  if (mindiTakenAnimation) mindiTakenAnimation->SetActive(false);
}

// The totals needed to decide the deal depend on the number of decks, so Dealer::deckCount must be
// set before this runs.
void ScoreBoard::Start() {
  if (winnerAnimationPopup) winnerAnimationPopup->SetActive(false);
  if (scoreBoardPopup) scoreBoardPopup->SetActive(false);
  team1Score.init();
  team2Score.init();
  ShowScores();
  totalMindi = ScoreRules::totalMindi(Dealer::deckCount);
  reqWinMindi = ScoreRules::reqWinMindi(Dealer::deckCount);
}

// The lines copy avatar and name from the seats as they are now, so the seats must already be set
// up. winnerTemplate must carry a ScoreBoardPlayer, as the result is used without a check.
void ScoreBoard::setUpScoreBoard() {
  lines_.clear();
  for (int id = 1; id <= Dealer::noOfPlayer; ++id) {
    // Odd seats belong to team 2 and even seats to team 1. At a table of four, seats 1 and 3 go
    // under team2Player, seats 2 and 4 under team1Player.
    engine::GameObject* parent = id % 2 == 1 ? team2Player : team1Player;
    engine::GameObject* line = engine::GameObject::Instantiate(*winnerTemplate, parent);
    auto* seatLine = line->GetComponent<ScoreBoardPlayer>();
    seatLine->set(id);
    lines_.emplace_back(id, seatLine);
  }
}

// ScoreRules changes the two scores in place and reports which team took the trick and how many
// tens it held. The labels are refreshed before checkWinner, so they show the final score when the
// result opens.
void ScoreBoard::updateScore(int winner, const std::vector<Move>& hand) {
  const ScoreRules::TrickScore trick = ScoreRules::updateScore(team1Score, team2Score, winner, hand);
  playHandAnim(trick.team == 1 ? Team1Hand : Team2Hand);
  if (trick.tens > 0 && mindiTakenAnimation) {
    if (auto* text = mindiTakenAnimation->GetComponentInChildren<engine::Text>(true))
      text->text = LocalizationManager::Format("mindi_banner", {LocalizationManager::Number(trick.tens)});
    if (mindiTeamText) {
      mindiTeamText->text = LocalizationManager::Say(trick.team == 1 ? "mindi_for_us" : "mindi_for_them");
      mindiTeamText->color = trick.team == 1 ? kTeamColor[0] : kTeamColor[1];
    }
    mindiTakenAnimation->SetActive(true);
    // The callback holds its own copy of the banner pointer, so the object has to exist for the
    // 0.8 s until it is hidden. The sequence runs beside the rest of this method and does not
    // delay the score.
    StartSequence(WaitAndDo(0.8f, [banner = mindiTakenAnimation] { banner->SetActive(false); }));
    if (trick.team == 1) SoundManager::PlayEffect(Enums::Sound::ScorePoint);
  }
  ShowScores();
  checkWinner();
}

void ScoreBoard::ShowScores() {
  setNumber(Team1Hand, team1Score.hand);
  setNumber(Team1ClubMind, team1Score.clubMindi);
  setNumber(Team1DiamondMindi, team1Score.dimondMindi);
  setNumber(Team1HeartMindi, team1Score.heartMindi);
  setNumber(Team1SpadeMindi, team1Score.spadeMindi);
  setNumber(Team2Hand, team2Score.hand);
  setNumber(Team2ClubMind, team2Score.clubMindi);
  setNumber(Team2DiamondMindi, team2Score.dimondMindi);
  setNumber(Team2HeartMindi, team2Score.heartMindi);
  setNumber(Team2SpadeMindi, team2Score.spadeMindi);
}

// Does nothing once a winner is known, which keeps the payout and the statistics from being
// written twice. A result with winnerTeam 0 means the deal is still open.
void ScoreBoard::checkWinner() {
  if (winnerTeam != 0) return;
  const ScoreRules::DealResult result =
      ScoreRules::checkWinner(team1Score, team2Score, totalMindi, reqWinMindi);
  if (result.winnerTeam == 0) return;
  winnerTeam = result.winnerTeam;
  isMindiKot = result.isMindiKot;
  // The result's writes (the payout, the win count, the achievements, the
  // statistics) are one durable step: a kill never keeps the payout without
  // the win or the reverse.
  engine::Settings::Batch resultWrites;
  if (result.countsMindikotAchievement) AchievementInterface::Increment(ScoreRules::kMindikotAchievement);
  PlayerStatistics::Record({.seats = Dealer::noOfPlayer,
                            .mode = static_cast<int>(BoardManager::gameMode),
                            .winnerTeam = winnerTeam,
                            .mindikot = isMindiKot,
                            .tensTaken = team1Score.mindi(),
                            .stake = BoardManager::betAmount});
  // Called while resultWrites is still in scope, so that the coins paid there belong to the same
  // step as the statistics.
  ShowScoreBoard();
}

void ScoreBoard::ShowScoreBoard() {
  const int32_t bet = BoardManager::betAmount;
  for (auto& [id, line] : lines_) {
    if (ScoreRules::seatLineWinnerRing(id, winnerTeam)) line->activeWinnerRing();
    line->setCoins(ScoreRules::seatLineAmount(id, winnerTeam, bet));
  }
  if (team1WinnerText)
    team1WinnerText->text = LocalizationManager::Say(ScoreRules::teamResultKey(1, winnerTeam));
  if (team2WinnerText)
    team2WinnerText->text = LocalizationManager::Say(ScoreRules::teamResultKey(2, winnerTeam));
  // Only a win of the human's team changes the coins here; a lost deal writes no coin change.
  if (winnerTeam == 1) {
    UserPrefs::Coins = UserPrefs::Coins + ScoreRules::playerCoinsChange(winnerTeam, bet);
    for (std::string_view id : ScoreRules::kWinAchievements) AchievementInterface::Increment(id);
  }
  if (TableTrace* trace = TableTrace::sink())
    trace->dealDecided(winnerTeam, isMindiKot, team1Score, team2Score);
  if (team1InfoText) team1InfoText->text = totalsText(team1Score);
  if (team2InfoText) team2InfoText->text = totalsText(team2Score);
  // Set to 13 whichever trick decided the deal, so code that reads handsPlayed sees a complete
  // deal from here on. The trace above is written before this change.
  if (BoardManager* board = tablelinks::need<BoardManager>("BoardManager", "ScoreBoard.ShowScoreBoard"))
    board->handsPlayed = 13;
  StartSequence(ShowAnimation());
}

// Shows the winner animation for 4 seconds and then the score board. Both popups are optional, and
// the wait takes place even if they are absent.
engine::Sequence ScoreBoard::ShowAnimation() {
  if (auto* ads = Admanager::Instance) ads->HideBanner();
  // The last trick's tens banner does not show through the result.
  if (mindiTakenAnimation) mindiTakenAnimation->SetActive(false);
  const bool won = winnerTeam == 1;
  for (engine::GameObject* star : winnerStars)
    if (star) star->SetActive(won);
  if (winnerGlow) winnerGlow->color = won ? kWonGlow : kLostGlow;
  if (winnerAnimationPanelText) winnerAnimationPanelText->color = won ? kWonHeadline : kLostHeadline;
  const Score& winner = winnerTeam == 1 ? team1Score : team2Score;
  if (winnerTeam == 1) {
    SoundManager::PlayEffect(Enums::Sound::GameAward);
    // Has to stay ahead of the wait below: the win count is part of the batch opened in
    // checkWinner, and that batch ends when checkWinner returns.
    UserPrefs::GamesWon = UserPrefs::GamesWon + 1;
  } else {
    SoundManager::PlayEffect(Enums::Sound::GameLoose);
    // The effects are only ever switched off here, for a lost deal. For a won one they keep the
    // state they already have.
    if (explosionEffect1) explosionEffect1->SetActive(false);
    if (explosionEffect2) explosionEffect2->SetActive(false);
  }
  if (winnerAnimationPanelText)
    winnerAnimationPanelText->text =
        LocalizationManager::Say(ScoreRules::headlineKey(winnerTeam, isMindiKot));
  if (winAniInfoText)
    winAniInfoText->text = LocalizationManager::Format(
        ScoreRules::winnerDetailKey(winnerTeam),
        {LocalizationManager::Number(winner.mindi()), LocalizationManager::Number(winner.hand)});
  if (winnerAnimationPopup) winnerAnimationPopup->SetActive(true);
  co_await engine::WaitForSeconds(4.0f);
  if (winnerAnimationPopup) winnerAnimationPopup->SetActive(false);
  if (scoreBoardPopup) scoreBoardPopup->SetActive(true);
  // Once the result has been seen: the score board waits under the ad.
  if (auto* ads = Admanager::Instance; ads && Admanager::Adsenabled) ads->ShowInterstitial();
}

// Both parameters are taken by value because the coroutine outlives the call: copies live in its
// frame, while a reference to a temporary callback would dangle after the wait.
engine::Sequence ScoreBoard::WaitAndDo(float time, std::function<void()> callback) {
  co_await engine::WaitForSeconds(time);
  callback();
}
