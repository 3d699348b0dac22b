// Every label of the menu and of the table, with every panel shown, drawn as
// the window draws it at 1280 × 720 (and the page on a phone) in English,
// Hindi and Gujarati: its ink stays inside its rectangle, and no label starts
// below the legible size; on the phone none is drawn below 11 pixels.
// Names of people are left out: a name is as long as it is.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bots/rules/ExpertPlayer.h"
#include "content/BotNames.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/ui/Widgets.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/UiLayout.h"
#include "progress/UserPrefs.h"
#include "scenes/GameScene.h"
#include "scenes/MainMenuScene.h"
#include "shell/LocalizationManager.h"
#include "shell/LocalizedText.h"
#include "shell/TableChoice.h"
#include "shell/Toast.h"
#include "support/HumanPlay.h"
#include "table/BoardManager.h"
#include "table/Card.h"
#include "table/Dealer.h"
#include "table/Player.h"
#include "table/ScoreBoard.h"

namespace {

using engine::GameObject;
using platform::sdl::DrawItem;
using platform::sdl::TextRenderer;

std::string pathOf(const GameObject* g) {
  std::string p = g->name;
  for (const GameObject* up = g->parent(); up; up = up->parent()) p = up->name + "/" + p;
  return p;
}

void showAll(GameObject* g) {
  g->SetActive(true);
  if (auto* group = g->GetComponent<engine::CanvasGroup>()) group->alpha = 1;
  for (const auto& child : g->children()) showAll(child.get());
}

class LabelFit : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    previousStore_ = engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
    logWasEnabled_ = engine::Log::Enabled();
    engine::Log::SetEnabled(false);
    engine::Settings::SetInt("isFirstGameLaunch", 1);
    UserPrefs::Language = std::string(GetParam());
    UserPrefs::Coins = 1234567;
    UserPrefs::UserName = std::string("Rohan Kumar");
    UserPrefs::Sound = 0;
    RegisterMainMenuScene();
    RegisterGameScene();
    std::string error;
    text_ = TextRenderer::Create(nullptr, TextRenderer::kDefaultFontDir, &error);
    ASSERT_TRUE(text_) << error;
  }
  void TearDown() override {
    engine::Time::setTimeScale(1);
    engine::Screen::small = false;
    engine::Settings::SetStore(previousStore_);
    engine::Log::SetEnabled(logWasEnabled_);
  }
  void step(double seconds = 1.0 / 30) { engine_.stepHeadless(seconds); }

  // Plays a deal at `packs` packs (the human clicking its first playable
  // card) until its score board is up.
  bool playToScoreBoard(int packs) {
    Dealer::deckCount = packs;
    Dealer::hasJoker = true;
    Dealer::dealerPlyayerId = 0;
    BoardManager::gameMode = Enums::GameMode::Hide;
    BoardManager::betAmount = 100000;
    engine::Random::seed(5);
    engine::SceneManager::LoadScene("Game");
    for (int i = 0; i < 30 * 600; ++i) {
      testsupport::PlayFirstClickableCard();
      step();
      if (ScoreBoard::instance && ScoreBoard::instance->winnerTeam != 0 &&
          ScoreBoard::instance->scoreBoardPopup && ScoreBoard::instance->scoreBoardPopup->activeInHierarchy())
        return true;
    }
    return false;
  }

  // Where the ink of a text item lies, in window pixels (upright texts).
  SDL_FRect inkOf(const DrawItem& it) {
    const platform::sdl::TextRequest r = platform::sdl::TextRequestOf(it);
    SDL_Surface* s = text_->renderSurface(r);
    if (!s) return {it.cx, it.cy, 0, 0};
    const SDL_Rect ink = TextRenderer::InkBounds(s);
    const engine::Vec2 at = TextRenderer::PlaceInBox(r, it.w, it.h, s->w, s->h);
    SDL_FreeSurface(s);
    return {it.cx - it.w / 2 + at.x + float(ink.x), it.cy - it.h / 2 + at.y + float(ink.y), float(ink.w),
            float(ink.h)};
  }

  // Shows every object of the scene and checks each text drawn.
  void checkEveryLabel() {
    for (GameObject* root : engine::allRootObjects()) showAll(root);
    step();
    for (GameObject* root : engine::allRootObjects()) showAll(root);
    for (int i = 0; i < 4; ++i) platform::sdl::ApplyLayout();
    const auto box = platform::sdl::Letterbox::Fit(width_, height_);
    std::set<std::string> botNames;
    const std::string list(BotNames::playerNamesString);
    for (std::size_t start = 0, at = 0; at != std::string::npos; start = at + 1) {
      at = list.find(',', start);
      botNames.insert(list.substr(start, at == std::string::npos ? std::string::npos : at - start));
    }
    int checked = 0;
    for (const DrawItem& it : platform::sdl::CollectDrawItems(box, {}, nullptr, legible_)) {
      if (it.kind != DrawItem::Kind::Text || !it.source || it.w < 1 || it.h < 1) continue;
      const auto* label = it.source->GetComponent<engine::Text>();
      if (!label || label->text != it.name) continue;  // a field's own text
      // On a phone every text, names too, is drawn large enough to read.
      if (smallestPixels_ > 0) {
        const int drawn = text_->fittedPixelSize(platform::sdl::TextRequestOf(it));
        EXPECT_GE(drawn, smallestPixels_)
            << pathOf(it.source) << " \"" << it.name << "\" is drawn at " << drawn << " px in a box of " << it.w
            << " × " << it.h;
      }
      // Names of people are as long as they are; the rest must fit.
      if (it.name == std::string(UserPrefs::UserName) || botNames.count(it.name)) continue;
      const std::string where = pathOf(it.source) + " \"" + it.name + "\"";
      auto* keyed = it.source->GetComponent<LocalizedText>();
      if (keyed && !keyed->key.empty()) {
        EXPECT_GE(keyed->baseSize(), engine::Text::kLegibleFontSize) << where << " starts too small to read";
      }
      const platform::sdl::TextRequest r = platform::sdl::TextRequestOf(it);
      if (r.designPixelSize > 0) {
        platform::sdl::TextRequest designed = r;
        designed.pixelSize = r.designPixelSize;
        designed.designPixelSize = 0;
        EXPECT_GE(text_->fittedPixelSize(r), text_->fittedPixelSize(designed))
            << where << " is drawn smaller when asked larger";
      }
      // A button's label is one line: its box does not grow.
      if (it.source->parent() && it.source->parent()->GetComponent<engine::Button>() &&
          it.name.find('\n') == std::string::npos) {
        platform::sdl::TextRequest fitted = r;
        fitted.pixelSize = text_->fittedPixelSize(r);
        std::set<int> lines;
        for (const auto& run : text_->layout(fitted).runs) lines.insert(run.baseline);
        EXPECT_LE(lines.size(), 1u) << where << " wraps inside its button";
      }
      SDL_Surface* s = text_->renderSurface(r);
      if (!s) continue;
      const SDL_Rect ink = TextRenderer::InkBounds(s);
      const engine::Vec2 at = TextRenderer::PlaceInBox(r, it.w, it.h, s->w, s->h);
      SDL_FreeSurface(s);
      ++checked;
      const float left = at.x + float(ink.x), top = at.y + float(ink.y);
      const float right = left + float(ink.w), bottom = top + float(ink.h);
      // A pixel for the rounding to whole pixels when drawn.
      EXPECT_TRUE(left >= -1 && top >= -1 && right <= it.w + 1 && bottom <= it.h + 1)
          << where << ": ink " << left << ".." << right << " × " << top << ".." << bottom << " in a box of "
          << it.w << " × " << it.h << " at " << text_->fittedPixelSize(r) << " px (asked " << r.pixelSize
          << ", floor " << r.minPixelSize << ", wrap " << r.wrapWidth << ", scale "
          << it.source->lossyScale().y << ", angle " << it.angle << ")";
    }
    EXPECT_GT(checked, 20);
  }

  // A phone held across (844 × 390 CSS pixels), small texts asked at 12
  // points as the page asks them; at 1×, where whole pixel sizes are
  // coarsest.
  void onAPhone() {
    width_ = 844;
    height_ = 390;
    legible_ = 12;
    smallestPixels_ = 11;
    engine::Screen::small = true;
  }

  engine::Engine engine_;
  std::unique_ptr<TextRenderer> text_;
  // The smallest text a phone draws (0: any size), in CSS pixels.
  int width_ = 1280, height_ = 720, legible_ = 0, smallestPixels_ = 0;

 private:
  std::shared_ptr<engine::SettingsStore> previousStore_;
  bool logWasEnabled_ = true;
};

TEST_P(LabelFit, EveryMenuLabelFitsItsBox) {
  engine::SceneManager::LoadScene("MainMenu");
  step();
  step();
  checkEveryLabel();
}

// On a phone's screen the small texts are asked larger and still fit.
TEST_P(LabelFit, EveryMenuLabelFitsItsBoxOnAPhone) {
  onAPhone();
  engine::SceneManager::LoadScene("MainMenu");
  step();
  step();
  checkEveryLabel();
}

// The toasts, each in its own box at the bottom of the screen.
TEST_P(LabelFit, EveryToastFitsItsBox) {
  engine::SceneManager::LoadScene("MainMenu");
  step();
  for (const char* key :
       {"store_unavailable", "no_rewarded_video", "save_failed", "something_wrong", "welcome",
        "check_internet", "exit_again", "share_copied", "share_unavailable", "avatar_load_failed"})
    Toast::ShowToast(LocalizationManager::Say(key), Toast::POSITION::BOTTOM, Toast::LENGTH::LONG);
  Toast::ShowToast(LocalizationManager::Format("reward_coins", {LocalizationManager::Number(500)}),
                   Toast::POSITION::BOTTOM, Toast::LENGTH::LONG);
  checkEveryLabel();
}

// The table at eight seats with the deal played out, so that the result, the
// score board's rows and the totals are filled in.
TEST_P(LabelFit, EveryTableLabelFitsItsBox) {
  ASSERT_TRUE(playToScoreBoard(4)) << "the deal never reached its score board";
  checkEveryLabel();
}

TEST_P(LabelFit, EveryTableLabelFitsItsBoxOnAPhone) {
  onAPhone();
  ASSERT_TRUE(playToScoreBoard(4)) << "the deal never reached its score board";
  checkEveryLabel();
}

// The hint's button and each of its lines, and the table's note of expert
// computer players.
TEST_P(LabelFit, EveryHintLineFitsItsBox) {
  TableChoice::botLevel = Enums::BotLevel::Expert;
  Dealer::deckCount = 2;
  Dealer::dealerPlyayerId = 0;
  BoardManager::betAmount = 1000;
  engine::SceneManager::LoadScene("Game");
  for (int i = 0; i < 30; ++i) step();
  GameObject* canvas = GameObject::Find("Canvas");
  ASSERT_NE(canvas, nullptr);
  GameObject* line = canvas->FindChild("HintReason/Text");
  ASSERT_NE(line, nullptr);
  for (int reason = 0; reason <= int(bots::ExpertReason::HidesCard); ++reason) {
    const std::string key(bots::ExpertReasonKey(bots::ExpertReason(reason)));
    SCOPED_TRACE(key);
    ASSERT_NE(LocalizationManager::Say(key), "No string Found") << key;
    line->GetComponent<engine::Text>()->text = LocalizationManager::Say(key);
    checkEveryLabel();
  }
  TableChoice::botLevel = Enums::BotLevel::Classic;
}

// Each team's seat rows, its totals and the deal buttons do not overlap, at
// six and at eight seats.
TEST_P(LabelFit, TheScoreBoardKeepsRowsTotalsAndButtonsApart) {
  for (int packs : {3, 4}) {
    SCOPED_TRACE(std::to_string(packs) + " packs");
    ASSERT_TRUE(playToScoreBoard(packs)) << "the deal never reached its score board";
    for (int i = 0; i < 3; ++i) platform::sdl::ApplyLayout();
    const auto box = platform::sdl::Letterbox::Fit(1280, 720);
    const auto rectOf = [&box](const GameObject* g) {
      const engine::Vec3 a = g->worldPointOfRect({0, 1}), b = g->worldPointOfRect({1, 0});
      const engine::Vec2 p = box.toPixel({a.x, a.y}), q = box.toPixel({b.x, b.y});
      return SDL_FRect{p.x, p.y, q.x - p.x, q.y - p.y};
    };
    const auto items = platform::sdl::CollectDrawItems(box, {});
    for (int team = 1; team <= 2; ++team) {
      const std::string n = std::to_string(team);
      std::vector<std::pair<std::string, SDL_FRect>> parts;
      const GameObject* column =
          GameObject::Find("Canvas/ScoreBoard/ScoreBoardPopup/Panel/Team" + n + "Players");
      ASSERT_NE(column, nullptr);
      for (const auto& row : column->children())
        if (row->activeSelf()) parts.emplace_back("row " + row->name, rectOf(row.get()));
      EXPECT_EQ(parts.size(), size_t(packs == 4 ? 4 : 3));
      for (const DrawItem& it : items)
        if (it.kind == DrawItem::Kind::Text && it.source &&
            (it.source->name == "Team" + n + "Info" || it.source->name == "Team" + n + "Winner"))
          parts.emplace_back(it.source->name + " \"" + it.name + "\"", inkOf(it));
      for (const char* button : {"NextDealButton", "MenuButton"})
        if (const GameObject* b =
                GameObject::Find(std::string("Canvas/ScoreBoard/ScoreBoardPopup/Panel/") + button))
          parts.emplace_back(button, rectOf(b));
      for (size_t i = 0; i < parts.size(); ++i)
        for (size_t j = i + 1; j < parts.size(); ++j) {
          const SDL_FRect &a = parts[i].second, &b = parts[j].second;
          const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
          EXPECT_TRUE(apart) << parts[i].first << " (" << a.y << ".." << a.y + a.h << ") overlaps "
                             << parts[j].first << " (" << b.y << ".." << b.y + b.h << ")";
        }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, LabelFit, ::testing::Values("English", "Hindi", "Gujarati"));

}  // namespace
