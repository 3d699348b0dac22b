/*
 * Runs the main menu. A pack button opens its panel and slides the strip; a mode button goes
 * through OnClick to SceneConfig, which checks the stake, fills TableChoice and loads the game
 * scene. Update counts Escape presses, and DoExit either quits or shows the exit popup. Delays and
 * the slide run as sequences spread over frames.
 */
#include "shell/MenuBehavior.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "progress/StorageHandler.h"
#include "progress/UserPrefs.h"
#include "shell/AdCalls.h"
#include "shell/LocalizationManager.h"
#include "shell/SceneController.h"
#include "shell/TableChoice.h"
#include "shell/Toast.h"
#include "shell/rules/StakeRules.h"

std::string MenuBehavior::StorePage() { return AdCalls::storeUrl + engine::Application::identifier(); }

int32_t MenuBehavior::chooseBootValue() {
  // The balance is held within 32 bits already; the rule works on 32 bits.
  return StakeRules::chooseBootValue(int32_t(std::min<int64_t>(UserPrefs::Coins, INT32_MAX)));
}

engine::GameObject* MenuBehavior::panel(int choice) const {
  switch (choice) {
    case 1:
      return deck1Options;
    case 2:
      return deck2Options;
    case 3:
      return deck3Options;
    case 4:
      return deck4Options;
    default:
      return nullptr;
  }
}

engine::Toggle* MenuBehavior::jokerSwitch(int packs) const {
  switch (packs) {
    case 1:
      return deck1WithJoker;
    case 2:
      return deck2WithJoker;
    case 3:
      return deck3WithJoker;
    case 4:
      return deck4WithJoker;
    default:
      return nullptr;
  }
}

void MenuBehavior::Start() {
  if (AdCalls::needsUpdate && ForceUpdatePanel) {
    // The button is found by position, as child 2 of the panel's child 1, so reordering those
    // children would break the link. If they are absent, the panel is still shown, with its button
    // left as it was.
    engine::GameObject* box = ForceUpdatePanel->childCount() > 1 ? ForceUpdatePanel->child(1) : nullptr;
    engine::GameObject* update = box && box->childCount() > 2 ? box->child(2) : nullptr;
    if (auto* button = update ? update->GetComponent<engine::Button>() : nullptr) {
      button->onClick.RemoveAllListeners();
      button->onClick.AddListener([] { AdCalls::OpenStorePage(AdCalls::updatedPackage); });
    }
    ForceUpdatePanel->SetActive(true);
  }
  for (int i = 1; i <= 4; ++i)
    if (engine::GameObject* p = panel(i)) p->SetActive(false);
  // One pack has no jokers: its switch shows off and cannot be turned on.
  if (deck1WithJoker) {
    deck1WithJoker->SetIsOn(false);
    deck1WithJoker->interactable = false;
  }
  if (engine::SceneManager::activeSceneName() == SceneController::MAINMENU) showTryMoreAppPopUp(false);
  // Passing the stored level back in writes nothing; it only turns on the matching switches.
  SetBotLevel(StoredBotLevel());
  if (freeCoins) freeCoins->SetActive(AdCalls::adsEnabled && AdCalls::InternetAvailable());
}

void MenuBehavior::OnDeckButtonClick(int choice) {
  engine::GameObject* p = panel(choice);
  if (!p) return;
  if (p->activeSelf()) {
    if (auto* animator = p->GetComponent<engine::Animator>()) animator->Play("Close");
    // Hiding waits 0.075 seconds so the Close animation has time to play; until then the panel
    // still counts as active.
    StartSequence(WaitAndDo(kCloseSeconds, [p] { p->SetActive(false); }));
  } else {
    p->SetActive(true);
    // Choices count from 1 and kStripX from 0. A non-null panel has already shown that choice is 1
    // to 4, so the index is in range.
    startSlide(kStripX[size_t(choice - 1)]);
  }
  for (int i = 1; i <= 4; ++i)
    if (i != choice)
      if (engine::GameObject* other = panel(i)) other->SetActive(false);
}

void MenuBehavior::CloseOpenPanel() {
  for (int i = 1; i <= 4; ++i)
    if (engine::GameObject* p = panel(i); p && p->activeSelf()) OnDeckButtonClick(i);
}

void MenuBehavior::startSlide(float x) {
  if (!menuContent) return;
  // Two slides at once would both write localPosition each frame. The running one stops, and the
  // new one starts from wherever the strip is now.
  StopSequence(slide_);
  slide_ = StartSequence(slide(menuContent->localPosition, {x, 0, 0}));
}

engine::Sequence MenuBehavior::slide(engine::Vec3 from, engine::Vec3 to) {
  float t = 0;
  while (t < 1) {
    co_await engine::WaitForFrame();
    t += engine::Time::deltaTime() / kSlideSeconds;
    // The easing s * s * (3 - 2 * s) starts and ends slowly: s = 0.25 gives 0.0625 * 2.5 =
    // 0.15625, and s = 0.5 gives 0.5. The clamp makes the last step end at the target even when a
    // long frame pushes t past 1.
    const float s = std::clamp(t, 0.0f, 1.0f);
    menuContent->localPosition = engine::Vec3::Lerp(from, to, s * s * (3 - 2 * s));
    if (onStripMoved) onStripMoved();
  }
}

void MenuBehavior::OnClick(int choice) {
  if (choice == 9) {
    DoExit();
    return;
  }
  if (choice < 1 || choice > 8) return;
  // Buttons 1 to 8 come in pairs per pack count, odd for Katte and even for Hide. Choice 5 gives 6
  // / 2 = 3 packs in Katte; choice 6 gives 7 / 2, rounded down to 3, in Hide.
  const int32_t packs = (choice + 1) / 2;
  const Enums::GameMode mode = choice % 2 == 1 ? Enums::GameMode::Katte : Enums::GameMode::Hide;
  engine::Toggle* jokers = jokerSwitch(packs);
  // One pack has no jokers, whatever its switch says.
  SceneConfig(mode, packs, packs != 1 && jokers && jokers->isOn, 0);
}

void MenuBehavior::SceneConfig(Enums::GameMode mode, int32_t deck, bool hasJoker, int32_t betAmt) {
  // A refused stake returns before TableChoice is touched, so the previous choice stays whole.
  if (StakeRules::refusesStake(UserPrefs::Coins, betAmt)) {
    if (notice) notice->SetActive(true);
    return;
  }
  TableChoice::gameMode = mode;
  TableChoice::deckCount = deck;
  TableChoice::hasJoker = hasJoker;
  TableChoice::botLevel = StoredBotLevel();
  // Zero, as OnClick passes it, means the stake follows from the balance. The refusal check above
  // saw the zero, not the stake chosen here.
  if (betAmt == 0) betAmt = chooseBootValue();
  TableChoice::betAmount = betAmt;
  SceneController::LoadScene(SceneController::GAME);
  if (auto* ads = AdCalls::Installed(); ads && AdCalls::adsEnabled) ads->ShowInterstitial();
}

// Any stored number other than Expert's reads as Classic, so the result is a valid level whatever
// was saved.
Enums::BotLevel MenuBehavior::StoredBotLevel() {
  return UserPrefs::BotLevel == int32_t(Enums::BotLevel::Expert) ? Enums::BotLevel::Expert
                                                                 : Enums::BotLevel::Classic;
}

void MenuBehavior::SetBotLevel(Enums::BotLevel level) {
  // A switch turned here tells its listeners, which call back in.
  if (settingLevel_) return;
  settingLevel_ = true;
  if (StoredBotLevel() != level) UserPrefs::BotLevel = int32_t(level);
  // Index 0 is Classic and 1 is Expert. Only the chosen switch of each pair is set; this loop does
  // not touch its partner.
  for (const auto& pair : botLevelSwitches)
    if (engine::Toggle* on = pair[level == Enums::BotLevel::Expert ? 1 : 0]) on->SetIsOn(true);
  settingLevel_ = false;
}

void MenuBehavior::Update() {
  // Escape twice leaves the game where the game can end itself (not in a browser).
  if (engine::Input::GetKeyUp(engine::Key::Escape) && engine::Application::canQuit()) {
    // The timer starts with the first press and is not renewed by the second, so both must fall
    // within the same three seconds.
    ++exitCount;
    Toast::ShowToast(LocalizationManager::Say("exit_again"), Toast::POSITION::BOTTOM, Toast::LENGTH::MEDIUM);
    if (!IsInvoking("disableDoubleClick"))
      Invoke("disableDoubleClick", kExitWindowSeconds, [this] { disableDoubleClick(); });
  }
  if (exitCount == 2) {
    // A timer left running would make IsInvoking true at a later first press and cut that press's
    // window short.
    CancelInvoke("disableDoubleClick");
    DoExit();
  }
}

void MenuBehavior::DoExit() {
  // Reset first: when the popup is shown instead of quitting, a count still at 2 would make Update
  // call DoExit again next frame.
  exitCount = 0;
  if (!AdCalls::InternetAvailable()) {
    showTryMoreAppPopUp(true);
    return;
  }
  // No promoted games are known (none cached, none in memory): nothing to
  // show on the way out.
  StorageUtilities::StorageHandler storage;
  // The callback is asked only when LoadData finds nothing, and an unset callback counts as no
  // promoted games.
  if (!storage.LoadData("App_Data") && !(hasPromotedGames && hasPromotedGames())) {
    engine::Application::Quit();
    return;
  }
  if (TryMoreAppsPopUp) TryMoreAppsPopUp->gameObject()->SetActive(true);
  showTryMoreAppPopUp(true);
  if (onPromotionShown) onPromotionShown();
}

void MenuBehavior::showTryMoreAppPopUp(bool state) {
  // Showing needs an active object, so it is activated before SetShown. Hiding goes through
  // SetShown alone and leaves the object active.
  if (TryMoreAppsPopUp && state) TryMoreAppsPopUp->gameObject()->SetActive(true);
  if (TryMoreAppsPopUp) TryMoreAppsPopUp->SetShown(state);
  if (onExitPopup) onExitPopup(state);
}

void MenuBehavior::RateUs() {
  AdCalls::OpenStorePage(engine::Application::identifier());
  // Set on the click itself; no result of opening the store page is looked at.
  UserPrefs::RateUs = 1;
}

void MenuBehavior::Share() {
  const std::string product = engine::Application::productName();
  engine::ShareContent content{"Play " + product, "Join me in " + product + ".",
                               "Play this amazing " + product + " game with me.", StorePage()};
  switch (engine::Application::Share(content)) {
    case engine::ShareResult::Shared:
      break;
    case engine::ShareResult::Copied:
      Toast::ShowToast(LocalizationManager::Text("share_copied"), Toast::POSITION::BOTTOM,
                       Toast::LENGTH::MEDIUM);
      break;
    case engine::ShareResult::Unavailable:
      Toast::ShowToast(LocalizationManager::Text("share_unavailable"), Toast::POSITION::BOTTOM,
                       Toast::LENGTH::MEDIUM);
      break;
  }
}

void MenuBehavior::ShowCoinExplosion() {
  if (!CoinExplosion) return;
  CoinExplosion->SetActive(true);
  if (auto* effect = CoinExplosion->GetComponent<engine::ParticleEffect>()) effect->Play();
  // The callback keeps its own copy of the pointer, so it stops the object it started even if
  // CoinExplosion changes meanwhile.
  engine::GameObject* burst = CoinExplosion;
  StartSequence(WaitAndDo(kCoinBurstSeconds, [burst] {
    if (auto* effect = burst->GetComponent<engine::ParticleEffect>()) effect->Stop();
    burst->SetActive(false);
  }));
}

// The callback is taken by value so that it lives in the sequence across the wait; a reference to
// the caller's temporary would dangle.
engine::Sequence MenuBehavior::WaitAndDo(float time, std::function<void()> callback) {
  co_await engine::WaitForSeconds(time);
  if (callback) callback();
}

void MenuBehavior::OnCloned(const engine::CloneMap& map) {
  // Each widget pointer goes through the map so that a clone works on its own widgets. A new
  // widget field has to be added here too.
  map.remap(TryMoreAppsPopUp);
  for (engine::Toggle** t : {&deck1WithJoker, &deck2WithJoker, &deck3WithJoker, &deck4WithJoker})
    map.remap(*t);
  for (auto& pair : botLevelSwitches)
    for (engine::Toggle*& t : pair) map.remap(t);
  for (engine::GameObject** g : {&notice, &CoinExplosion, &menuContent, &deck1Options, &deck2Options,
                                 &deck3Options, &deck4Options, &freeCoins, &ForceUpdatePanel})
    map.remap(*g);
}
