#pragma once
// The score of the deal for the two teams (tricks and tens), the live score
// labels, and after the thirteenth trick the winner, the stake settlement and
// the result popups.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Sequence.h"
#include "engine/Singleton.h"
#include "engine/ui/Widgets.h"
#include "table/rules/CardValue.h"
#include "table/rules/ScoreRules.h"

class ScoreBoardPlayer;

class ScoreBoard : public engine::Component, public engine::Singleton<ScoreBoard> {
 public:
  using Score = ::Score;

  engine::GameObject* scoreBoardPopup = nullptr;
  engine::GameObject* winnerAnimationPopup = nullptr;
  engine::GameObject* explosionEffect1 = nullptr;
  engine::GameObject* explosionEffect2 = nullptr;
  engine::GameObject* winnerTemplate = nullptr;
  engine::Text* winnerAnimationPanelText = nullptr;
  engine::Text* winAniInfoText = nullptr;
  engine::Text* team1WinnerText = nullptr;
  engine::Text* team2WinnerText = nullptr;
  engine::Text* team1InfoText = nullptr;
  engine::Text* team2InfoText = nullptr;
  engine::GameObject* team1Player = nullptr;
  engine::GameObject* team2Player = nullptr;
  engine::Text* Team1Hand = nullptr;
  engine::Text* Team1ClubMind = nullptr;
  engine::Text* Team1DiamondMindi = nullptr;
  engine::Text* Team1HeartMindi = nullptr;
  engine::Text* Team1SpadeMindi = nullptr;
  engine::Text* Team2Hand = nullptr;
  engine::Text* Team2ClubMind = nullptr;
  engine::Text* Team2DiamondMindi = nullptr;
  engine::Text* Team2HeartMindi = nullptr;
  engine::Text* Team2SpadeMindi = nullptr;
  engine::GameObject* mindiTakenAnimation = nullptr;
  // The banner's line naming the team that took the tens.
  engine::Text* mindiTeamText = nullptr;
  // The winner animation's glow and stars: gold and lit for a won deal, a
  // cool glow and no stars for a lost one.
  engine::Image* winnerGlow = nullptr;
  std::vector<engine::GameObject*> winnerStars;

  int32_t winnerTeam = 0;
  int32_t totalMindi = 0;
  int32_t reqWinMindi = 0;
  bool isMindiKot = false;
  Score team1Score;
  Score team2Score;

  void setUpScoreBoard();
  void updateScore(int winner, const std::vector<Move>& hand);
  void ShowScores();
  void checkWinner();
  void ShowScoreBoard();
  engine::Sequence ShowAnimation();
  engine::Sequence WaitAndDo(float time, std::function<void()> callback);

  // The seat lines, with their seat ids.
  const std::vector<std::pair<int, ScoreBoardPlayer*>>& seatLines() const { return lines_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::vector<std::pair<int, ScoreBoardPlayer*>> lines_;
};
