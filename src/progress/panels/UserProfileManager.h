#pragma once
// The player's name, avatar, balance and counts, in the main menu's top bar
// (and the profile panel where the scene has one). On creation it writes the
// first-launch values once and shows the language chooser while no language
// has been chosen. A picture of the player's own that cannot be loaded is said
// with a toast while it lives.
#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Singleton.h"
#include "engine/ui/Widgets.h"

class UserProfileManager : public engine::Component, public engine::Singleton<UserProfileManager> {
 public:
  // Profile panel (optional).
  engine::Text* nameText = nullptr;
  engine::GameObject* nameInput = nullptr;
  engine::Text* totalCoins = nullptr;
  engine::Text* gamesPlayed = nullptr;
  engine::Text* gamesWon = nullptr;
  engine::Image* myProfileImage = nullptr;
  // The menu's top bar.
  engine::Text* mainCanvas_userName_text = nullptr;
  engine::Text* mainCanvas_totalCoins_text = nullptr;
  engine::Image* mainCanvas_myProfile_image = nullptr;
  engine::GameObject* languageSelcetionPanel = nullptr;
  // The profile panel's layer, closed with the panel after a video's reward.
  engine::GameObject* profilePanel = nullptr;
  // The statistics page (optional): "won / played" by table (4, 6, 8 seats)
  // and mode (Hide, Katte), then the figures of every deal.
  std::array<std::array<engine::Text*, 2>, 3> statsTables{};
  engine::Text* statsMindikotsFor = nullptr;
  engine::Text* statsMindikotsAgainst = nullptr;
  engine::Text* statsTensPerDeal = nullptr;
  engine::Text* statsLongestRun = nullptr;
  engine::Text* statsCoinsWon = nullptr;
  engine::Text* statsCoinsLost = nullptr;
  int32_t isFirstGameLaunch = 0;

  static inline std::string _userName = "Guest";

  void UpdateProfile();
  void updateCoins();
  // Refreshes the statistics page from the store (UpdateProfile does too).
  void UpdateStatistics();
  // Shows avatar choice i (the stored choice, as UserDP reads it) in both
  // avatar images.
  void setDp(int i);
  void OnClickNameEdit();
  void EditName();
  // The free-coins video: 500 coins when it was watched to the end.
  void RewardWatchVideoAd();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;
};
