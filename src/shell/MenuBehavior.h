#pragma once
// The main menu: four pack-count options, each with a small panel holding a
// with-jokers switch and one button per game mode; the stake follows from the
// balance. Also the double-back exit, the force-update panel, the free-coins
// button, rate and share, and the coin burst the reward features play.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Singleton.h"
#include "engine/ui/Widgets.h"
#include "table/rules/BotLevel.h"
#include "table/rules/GameMode.h"

class MenuBehavior : public engine::Component, public engine::Singleton<MenuBehavior> {
 public:
  // Local x of the menu strip with the panel of 1 to 4 packs open.
  static constexpr std::array<float, 4> kStripX{-95, -587, -1087, -1587};
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kCloseSeconds = 0.075f;
  static constexpr float kExitWindowSeconds = 3.0f;
  static constexpr float kCoinBurstSeconds = 2.0f;

  engine::CanvasGroup* TryMoreAppsPopUp = nullptr;
  engine::Toggle* deck1WithJoker = nullptr;
  engine::Toggle* deck2WithJoker = nullptr;
  engine::Toggle* deck3WithJoker = nullptr;
  engine::Toggle* deck4WithJoker = nullptr;
  engine::GameObject* notice = nullptr;
  engine::GameObject* CoinExplosion = nullptr;
  engine::GameObject* menuContent = nullptr;
  engine::GameObject* deck1Options = nullptr;
  engine::GameObject* deck2Options = nullptr;
  engine::GameObject* deck3Options = nullptr;
  engine::GameObject* deck4Options = nullptr;
  engine::GameObject* freeCoins = nullptr;
  engine::GameObject* ForceUpdatePanel = nullptr;
  int32_t exitCount = 0;
  // The computer players' switches on each option panel and on the private
  // table, a pair of which one is on ("Classic", "Expert"): all show the
  // stored choice, and turning one changes it for all.
  std::vector<std::array<engine::Toggle*, 2>> botLevelSwitches;

  void OnDeckButtonClick(int choice);
  // A click beside the option panels closes the one that is open, as its
  // own pack button does.
  void CloseOpenPanel();
  // Called after each step of the strip's slide: the scene draws its tiles
  // where they stay in view.
  std::function<void()> onStripMoved;
  // What the promotion, which lives above the shell, adds to the exit flow
  // (set by the scene; empty: nothing). Whether it holds promoted games in
  // memory; what to do once the exit popup shows the promotion; and a call
  // each time the exit popup is shown (true) or hidden (false).
  std::function<bool()> hasPromotedGames;
  std::function<void()> onPromotionShown;
  std::function<void(bool)> onExitPopup;
  void OnClick(int choice);
  void RateUs();
  void Share();
  void showTryMoreAppPopUp(bool state);
  void ShowCoinExplosion();
  // The stake for the current balance.
  static int32_t chooseBootValue();
  void SceneConfig(Enums::GameMode mode, int32_t deck, bool hasJoker, int32_t betAmt);
  // How the computer players of the next table choose (stored as "BotLevel";
  // Classic until the player picks Expert).
  static Enums::BotLevel StoredBotLevel();
  // Stores the level and shows it on every switch.
  void SetBotLevel(Enums::BotLevel level);
  engine::Sequence WaitAndDo(float time, std::function<void()> callback);
  void DoExit();
  void disableDoubleClick() { exitCount = 0; }

  // The store page of this app.
  static std::string StorePage();

 protected:
  void Awake() override { MakeSingleton(this); }
  void Start() override;
  void Update() override;
  bool followsOnly() const override { return true; }  // reads the back key
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::GameObject* panel(int choice) const;
  engine::Toggle* jokerSwitch(int packs) const;
  void startSlide(float x);
  engine::Sequence slide(engine::Vec3 from, engine::Vec3 to);
  engine::SequenceHandle slide_{};
  bool settingLevel_ = false;
};
