/*
 * Copies stored player data into the labels and images of the profile panel, the top bar and the
 * statistics page, skipping widgets the scene leaves unset. Awake prepares the stored values and
 * the name, Start subscribes to avatar changes, and UpdateProfile redraws everything from then on.
 * The name is shown from the static _userName, which must be kept equal to the stored one, while
 * the other figures are read from the store at each redraw. Name edits and the rewarded video
 * write to the store first and then refresh.
 */
#include "progress/panels/UserProfileManager.h"

#include "engine/Dispatcher.h"
#include "engine/Settings.h"
#include "progress/Constants.h"
#include "progress/FirstLaunch.h"
#include "progress/MediaSelector.h"
#include "progress/PlayerStatistics.h"
#include "progress/UserDP.h"
#include "progress/UserPrefs.h"
#include "services/Admanager.h"
#include "shell/LocalizationManager.h"
#include "shell/Toast.h"

void UserProfileManager::Awake() {
  if (!MakeSingleton(this)) return;
  isFirstGameLaunch = engine::Settings::GetInt("isFirstGameLaunch");
  // Runs before the language and the name are read below, so those reads already see what the
  // first launch stored.
  if (isFirstGameLaunch == 0) {
    _userName = "Guest";
    WriteFirstLaunchValues();
  }
  if (languageSelcetionPanel) languageSelcetionPanel->SetActive(UserPrefs::Language.get().empty());
  _userName = UserPrefs::UserName.get();
  // A shared hook, not a member of this object. The lambda captures nothing, and OnDestroy takes
  // it away again.
  MediaSelector::failureNotice = [] {
    Toast::ShowToast(LocalizationManager::Say("avatar_load_failed"), Toast::POSITION::BOTTOM,
                     Toast::LENGTH::MEDIUM);
  };
}

void UserProfileManager::Start() {
  if (UserDP::instance) {
    // Removing first keeps a single subscription, so one avatar change causes one redraw.
    UserDP::instance->onChosen.RemoveListener(this);
    UserDP::instance->onChosen.AddListener(this, &UserProfileManager::UpdateProfile);
  }
  UpdateProfile();
}

void UserProfileManager::OnDestroy() {
  // A duplicate that Awake turned away must not clear the notice belonging to the surviving
  // instance, hence the test.
  if (instance == this) MediaSelector::failureNotice = nullptr;
  if (UserDP::instance) UserDP::instance->onChosen.RemoveListener(this);
}

void UserProfileManager::UpdateProfile() {
  setDp(engine::Settings::GetInt("DP"));
  for (engine::Text* t : {nameText, mainCanvas_userName_text})
    if (t) t->text = _userName;
  updateCoins();
  if (gamesPlayed) gamesPlayed->text = LocalizationManager::Number(int32_t(UserPrefs::GamesPlayed));
  if (gamesWon) gamesWon->text = LocalizationManager::Number(int32_t(UserPrefs::GamesWon));
  UpdateStatistics();
}

void UserProfileManager::UpdateStatistics() {
  const StatsRules::Statistics stats = PlayerStatistics::Load();
  const auto Number = [](int64_t value) { return LocalizationManager::Number(value); };
  // The first index is the table size (0 for 4 seats, 1 for 6, 2 for 8) and the second the mode;
  // the labels and the loaded records share this layout.
  for (std::size_t table = 0; table < statsTables.size(); ++table)
    for (std::size_t mode = 0; mode < statsTables[table].size(); ++mode)
      if (engine::Text* t = statsTables[table][mode]) {
        const StatsRules::TableRecord& r = stats.tables[table][mode];
        t->text = Number(r.won) + " / " + Number(r.played);
      }
  // Pairs each label with its finished text, so one loop can do the null test for them all.
  const std::pair<engine::Text*, std::string> figures[] = {
      {statsMindikotsFor, Number(stats.mindikotsFor)},
      {statsMindikotsAgainst, Number(stats.mindikotsAgainst)},
      {statsTensPerDeal, StatsRules::TensPerDealText(stats)},
      {statsLongestRun, Number(stats.longestRun)},
      {statsCoinsWon, Number(stats.coinsWon)},
      {statsCoinsLost, Number(stats.coinsLost)}};
  for (const auto& [label, value] : figures)
    if (label) label->text = value;
}

void UserProfileManager::updateCoins() {
  const std::string balance = LocalizationManager::Number(int64_t(UserPrefs::Coins));
  for (engine::Text* t : {totalCoins, mainCanvas_totalCoins_text})
    if (t) t->text = balance;
}

// The player's own picture is used when both i and UserDP's reading of the stored choice say so.
// In every other case the sprite comes from UserDP::Choice().
void UserProfileManager::setDp(int i) {
  // The picture is decoded once for the run; a stored choice that is no
  // avatar shows the first one.
  const engine::SpriteRef sprite = i == UserDP::kPicture && UserDP::Choice() == UserDP::kPicture
                                       ? MediaSelector::StoredPicture()
                                       : UserDP::getSprite(UserDP::Choice());
  for (engine::Image* image : {myProfileImage, mainCanvas_myProfile_image})
    if (image) image->sprite = sprite;
}

// Swaps the name label for the input field; EditName swaps them back.
void UserProfileManager::OnClickNameEdit() {
  if (nameText) nameText->gameObject()->SetActive(false);
  if (nameInput) nameInput->SetActive(true);
}

void UserProfileManager::EditName() {
  auto* field = nameInput ? nameInput->GetComponent<engine::InputField>() : nullptr;
  // Without an input field the current name is kept, and the steps below store and show it
  // unchanged.
  _userName = field ? field->text : _userName;
  if (nameText) nameText->text = _userName;
  // The static and the stored name change together: UpdateProfile shows the static, while the next
  // Awake reads the stored one.
  UserPrefs::UserName = _userName;
  if (nameInput) nameInput->SetActive(false);
  if (nameText) nameText->gameObject()->SetActive(true);
  UpdateProfile();
}

void UserProfileManager::RewardWatchVideoAd() {
  Admanager* ads = Admanager::Instance;
  if (!Admanager::Adsenabled || !ads) {
    Toast::ShowToast(LocalizationManager::Say("no_rewarded_video"), Toast::POSITION::BOTTOM,
                     Toast::LENGTH::MEDIUM);
    return;
  }
  // The video may end on another thread: the reward is handed to the frame loop.
  auto life = lifetime();
  // Two hops lie between the video's end and the reward, and the menu may be gone by then. The
  // lifetime token is therefore tested inside the queued job, just before `this` is used, and not
  // when the job is queued.
  ads->ShowRewardedvideo([this, life] {
    engine::MainThreadDispatcher::Enqueue([this, life] {
      if (life.expired()) return;
      if (Admanager::isrewarded) {
        gameObject()->SetActive(false);
        if (profilePanel) profilePanel->SetActive(false);
        Toast::ShowToast(
            LocalizationManager::Format("reward_coins", {LocalizationManager::Number(Constants::AD_REWARD)}),
            Toast::POSITION::BOTTOM, Toast::LENGTH::MEDIUM);
        // The balance is widened to 64 bits before the reward is added. The store is written
        // before updateCoins, which reads the balance back from it.
        UserPrefs::Coins = int64_t(UserPrefs::Coins) + Constants::AD_REWARD;
        updateCoins();
      } else {
        Toast::ShowToast(LocalizationManager::Say("something_wrong"), Toast::POSITION::BOTTOM,
                         Toast::LENGTH::MEDIUM);
      }
    });
  });
}

void UserProfileManager::OnCloned(const engine::CloneMap& map) {
  map.remap(nameText);
  map.remap(nameInput);
  map.remap(totalCoins);
  map.remap(gamesPlayed);
  map.remap(gamesWon);
  map.remap(myProfileImage);
  map.remap(mainCanvas_userName_text);
  map.remap(mainCanvas_totalCoins_text);
  map.remap(mainCanvas_myProfile_image);
  map.remap(languageSelcetionPanel);
  map.remap(profilePanel);
  for (auto& row : statsTables)
    for (engine::Text*& t : row) map.remap(t);
  // Holds the addresses of the fields, so that remap changes the members themselves and not copies
  // of the pointers.
  for (engine::Text** t : {&statsMindikotsFor, &statsMindikotsAgainst, &statsTensPerDeal, &statsLongestRun,
                           &statsCoinsWon, &statsCoinsLost})
    map.remap(*t);
}
