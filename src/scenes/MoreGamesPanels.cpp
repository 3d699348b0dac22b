#include "scenes/MoreGamesPanels.h"

#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Widgets.h"
#include "scenes/SceneKit.h"
#include "scenes/ShellObjects.h"
#include "services/MoreGamesDataManager.h"
#include "services/MoreGamesPopups.h"
#include "shell/MenuBehavior.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using scenekit::image;
using scenekit::rect;
using shellobjects::keyedButton;
using shellobjects::keyedText;
using Utils::MoreGames::MoreAppsData;
using Utils::MoreGames::MoreGamesDataManager;

namespace moregamespanels {
namespace {

constexpr Vec2 kPanelSize{1400, 860};
constexpr Vec2 kEntrySize{220, 290};
constexpr Color kCream{1.0f, 0.95f, 0.84f, 1};

// One promoted game: its icon over its name, the whole tile a button.
MoreAppsData* entryTemplate() {
  GameObject* tile = GameObject::CreateTemplate("MoreAppsEntry");
  tile->setSize(kEntrySize);
  image(tile, "", Color(0.04f, 0.05f, 0.08f, 0.55f));
  auto* entry = tile->AddComponent<MoreAppsData>();
  GameObject* icon = rect("Icon", tile, {180, 180}, {0, 40, 0});
  entry->icon = image(icon, "");
  entry->icon->preserveAspect = true;
  entry->icon->raycastTarget = false;
  icon->SetActive(false);
  engine::Text* loading = keyedText("Loading", tile, {200, 60}, {0, 40, 0}, "loading", 26, kCream);
  entry->loadingLabel = loading->gameObject();
  entry->nameLabel = scenekit::text("Name", tile, {206, 70}, {0, -100, 0}, "", 28, Color::white(), true);
  tile->AddComponent<engine::Button>()->onClick.AddListener(entry, &MoreAppsData::OnClickDetails);
  return entry;
}

// The exit popup's panel grows to hold the list between its message and its
// buttons.
void makeRoom(GameObject* panel) {
  panel->setSize(kPanelSize);
  if (GameObject* title = panel->FindChild("Title")) title->localPosition = {0, kPanelSize.y * 0.375f + 4, 0};
  // Wide enough for the message on one line in every language, clear of the
  // title bar.
  if (GameObject* message = panel->FindChild("Message")) {
    message->setSize({1100, 110});
    message->localPosition = {0, 175, 0};
  }
  for (const char* name : {"ExitButton", "BackButton"})
    if (GameObject* button = panel->FindChild(name)) button->localPosition.y = -330;
}

Utils::MoreGames::MoreGames* buildList(GameObject* panel) {
  GameObject* holder = rect("MoreGamesList", panel, {1260, 380}, {0, -50, 0});
  auto* list = holder->AddComponent<Utils::MoreGames::MoreGames>();
  // The first child is what the opening brings up from zero scale.
  GameObject* frame = rect("Frame", holder, {1260, 380});
  keyedText("Heading", frame, {1200, 56}, {0, 140, 0}, "more_games", 36, scenekit::kGoldText, true);
  GameObject* view = rect("Games", frame, {1220, 320}, {0, -30, 0});
  image(view, "", Color(0, 0, 0, 0.001f));
  list->scroll = view->AddComponent<engine::ScrollView>();
  list->scroll->vertical = false;
  GameObject* content = rect("Content", view, {1220, kEntrySize.y});
  auto* layout = content->AddComponent<engine::LayoutGroup>();
  layout->spacing = 24;
  layout->fitToWidth = false;
  list->landscapeContent = content;
  list->loader = keyedText("Loader", holder, {600, 60}, {0, -30, 0}, "loading", 32, kCream)->gameObject();
  list->entryTemplate = entryTemplate();
  holder->SetActive(false);
  return list;
}

// The panel keeps its update button (the third child of its second child)
// and gains a way to play on and one to leave.
void addWaysOn(GameObject* forceUpdate) {
  GameObject* box = forceUpdate ? forceUpdate->FindChild("Box") : nullptr;
  if (!box) return;
  if (GameObject* update = box->FindChild("UpdateButton")) update->localPosition = {-350, -150, 0};
  keyedButton("LaterButton", box, {320, 112}, {0, -150, 0}, "later", "button/blue")
      ->onClick.AddListener([forceUpdate] { forceUpdate->SetActive(false); });
  keyedButton("LeaveButton", box, {320, 112}, {350, -150, 0}, "exit_game", "button/red")
      ->onClick.AddListener([] { engine::Application::Quit(); });
  box->setSize({1140, 500});
}

}  // namespace

MoreGamesDataManager* EnsureMoreGamesDataManager() {
  if (MoreGamesDataManager::Instance) return MoreGamesDataManager::Instance;
  GameObject* api = GameObject::Create(MoreGamesDataManager::kObjectName);
  return api->AddComponent<MoreGamesDataManager>();
}

void BuildMoreGamesPanels(GameObject* canvas, MenuBehavior* menu) {
  EnsureMoreGamesDataManager();
  GameObject* layer = canvas->FindChild("TryMoreAppsPopUp");
  GameObject* panel = layer ? layer->FindChild("Panel") : nullptr;
  if (panel) {
    makeRoom(panel);
    GameObject* holder = buildList(panel)->gameObject();
    // Shown with the popup, built anew (without duplicates) each time.
    menu->onExitPopup = [holder](bool shown) {
      holder->SetActive(false);
      if (shown) holder->SetActive(true);
    };
  }
  menu->hasPromotedGames = [] {
    return MoreGamesDataManager::Instance && !MoreGamesDataManager::Instance->moreApps.empty();
  };
  menu->onPromotionShown = [] {
    ::MoreGames::isLoaded = true;
    ::MoreGames::startLoading = true;
  };
  addWaysOn(menu->ForceUpdatePanel);
}

}  // namespace moregamespanels
