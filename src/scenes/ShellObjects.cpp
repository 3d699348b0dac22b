/*
 * Provides the objects that scenes have in common and the labels that follow the chosen language.
 * The two Ensure functions return the existing instance when there is one, so each scene can call
 * them without making a second; AddSceneServices and CanvasWithBackground create new objects at
 * every call. The keyed builders make a plain label or button with empty text and pass it through
 * localize, which attaches the key.
 */
#include "scenes/ShellObjects.h"

#include "content/Translations.h"
#include "engine/GameObject.h"
#include "motion/Rotator.h"
#include "progress/UserPrefs.h"
#include "scenes/SceneKit.h"
#include "services/Admanager.h"
#include "services/SecondaryBannerAds.h"
#include "services/SecondaryInterstitialAds.h"
#include "services/SecondaryRewardedAds.h"
#include "shell/LocalizationManager.h"
#include "shell/LocalizedText.h"
#include "shell/SceneController.h"
#include "shell/SoundManager.h"

using engine::Color;
using engine::GameObject;
using scenekit::image;
using scenekit::rect;

namespace shellobjects {

namespace {

// Both counts serve twice: for filling the controller's sprite lists and for checking a stored
// index in picture(). They must match the pictures numbered from 0 to count - 1.
constexpr int kBackgrounds = 5;
constexpr int kTables = 5;

// A dark cover with a turning ring and the four suits: shown while a scene
// is replaced. No words: it shows before a language is chosen too.
GameObject* buildLoadingScreen(GameObject* parent) {
  GameObject* screen = rect("LoadingScreen", parent, scenekit::kCanvasSize);
  image(screen, "", Color(0.02f, 0.06f, 0.05f, 0.94f));
  GameObject* ring = rect("Spinner", screen, {220, 220}, {0, 60, 0});
  image(ring, "ring", Color(1.0f, 0.86f, 0.42f, 1))->raycastTarget = false;
  ring->AddComponent<Rotator>()->speed = -240;
  for (int i = 0; i < 4; ++i) {
    // Four pictures 70 apart, starting at -105, end at 105, so the row is centred under the ring.
    // Their names and sprites count from 1.
    GameObject* suit = rect("Suit" + std::to_string(i + 1), screen, {56, 56}, {-105.0f + 70 * i, -130, 0});
    image(suit, "suit/" + std::to_string(i + 1))->preserveAspect = true;
  }
  return screen;
}

}  // namespace

SceneController* EnsureSceneController() {
  if (SceneController::instance) return SceneController::instance;
  GameObject* root = GameObject::Create("SceneController");
  root->setSize(scenekit::kCanvasSize);
  auto* controller = root->AddComponent<SceneController>();
  // The position in the list equals the number in the sprite's name, so a stored index means the
  // same picture here and in BackgroundPicture().
  for (int i = 0; i < kBackgrounds; ++i)
    controller->BackgroundSprite.push_back(engine::MakeSprite("background/" + std::to_string(i)));
  for (int i = 0; i < kTables; ++i)
    controller->TableSprite.push_back(engine::MakeSprite("table/" + std::to_string(i)));
  controller->loadingScreen = buildLoadingScreen(root);
  // The overlay is built complete and then hidden, ready for the controller to show.
  controller->loadingScreen->SetActive(false);
  return controller;
}

Admanager* EnsureAdmanager() {
  if (Admanager::Instance) return Admanager::Instance;
  GameObject* root = GameObject::Create("Admanager");
  // Wired up before any of its creation steps run: the adapters first, so
  // that they are ready when the advertising component starts them.
  root->SetActive(false);
  auto* interstitial = root->AddComponent<SecondaryInterstitialAds>();
  auto* rewarded = root->AddComponent<SecondaryRewardedAds>();
  root->AddComponent<SecondaryBannerAds>();
  auto* ads = root->AddComponent<Admanager>();
  ads->interstitial = interstitial;
  ads->rewarded = rewarded;
  // Activated only now that both adapter fields are set. Moving this up would let the component
  // start without them.
  root->SetActive(true);
  return ads;
}

void AddSceneServices() {
  GameObject* services = GameObject::Create("SceneServices");
  auto* localization = services->AddComponent<LocalizationManager>();
  localization->UseTable(TranslationTable());
  services->AddComponent<SoundManager>();
}

GameObject* CanvasWithBackground() {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->setSize(scenekit::kCanvasSize);
  GameObject* back = rect("Background", canvas, scenekit::kCanvasSize);
  back->tag = SceneController::BackTag;
  image(back, BackgroundPicture());
  return canvas;
}

namespace {

// "<kind>/<stored>", or the first picture when `stored` is not one of `count`.
std::string picture(const char* kind, int64_t stored, int count) {
  // The valid range is 0 to count - 1. With a count of 5, a stored 4 gives "background/4", while 5
  // or -1 gives "background/0".
  return std::string(kind) + "/" + std::to_string(stored >= 0 && stored < count ? stored : 0);
}

}  // namespace

std::string BackgroundPicture() { return picture("background", UserPrefs::Background, kBackgrounds); }

std::string TablePicture() { return picture("table", UserPrefs::Tabel, kTables); }

// Each call adds a LocalizedText, so a label should pass through here once.
engine::Text* localize(engine::Text* label, const std::string& key) {
  // Null is passed back, which lets callers hand over the result of a label search without
  // checking it.
  if (!label) return label;
  // The label takes its text and font as it is shown.
  label->gameObject()->AddComponent<LocalizedText>()->key = key;
  return label;
}

engine::Text* keyedText(const std::string& name, GameObject* parent, engine::Vec2 size, engine::Vec3 pos,
                        const std::string& key, float fontSize, Color color, bool bold) {
  return localize(scenekit::text(name, parent, size, pos, "", fontSize, color, bold), key);
}

void localizeLabels(GameObject* root, const std::vector<std::pair<std::string, std::string>>& keys) {
  // Texts are compared exactly, so this has to run while the labels still hold the English words
  // they were built with.
  for (engine::Text* label : root->GetComponentsInChildren<engine::Text>(true))
    for (const auto& [english, key] : keys)
      if (label->text == english) {
        localize(label, key);
        // The first matching pair wins, and stopping here keeps a label from getting a second
        // LocalizedText when a text is listed twice.
        break;
      }
}

engine::Text* buttonLabel(engine::Button* button) {
  return button ? button->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

engine::Button* keyedButton(const std::string& name, GameObject* parent, engine::Vec2 size, engine::Vec3 pos,
                            const std::string& key, const std::string& sprite, float fontSize) {
  engine::Button* b = scenekit::button(name, parent, size, pos, "", sprite, fontSize);
  // The caption made by scenekit::button is reused, so it keeps its size and its single-line
  // setting. A missing label passes through both calls as null.
  localize(buttonLabel(b), key);
  return b;
}

}  // namespace shellobjects
