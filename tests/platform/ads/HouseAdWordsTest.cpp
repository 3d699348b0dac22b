// The house ads speak the player's language: every text of the banner and of
// the full-screen cards, for every creative, is in Hindi or Gujarati when that
// language is stored, and in English until one is.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/ui/Widgets.h"
#include "platform/ads/HouseAdWords.h"
#include "platform/ads/HouseAds.h"

namespace {

using engine::GameObject;
using platform::ads::AdCard;
using platform::ads::BannerStrip;
using platform::ads::CardKind;
namespace houseads = platform::ads::houseads;

bool hasLatinLetter(const std::string& text) {
  for (char c : text)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  return false;
}

// Devanagari (U+0900 to U+097F) or Gujarati (U+0A80 to U+0AFF) in UTF-8.
bool hasIndianScript(const std::string& text) {
  for (const char* lead : {"\xE0\xA4", "\xE0\xA5", "\xE0\xAA", "\xE0\xAB"})
    if (text.find(lead) != std::string::npos) return true;
  return false;
}

class HouseAdWords : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    previous_ = engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
    engine::Settings::SetString("language", GetParam());
  }
  void TearDown() override {
    engine::Time::setTimeScale(1);
    engine::Settings::SetStore(previous_);
  }

  // Every text on screen now, by where it is.
  static std::map<std::string, std::string> texts() {
    std::map<std::string, std::string> out;
    for (GameObject* root : engine::allRootObjects())
      for (const engine::Text* t : root->GetComponentsInChildren<engine::Text>())
        if (!t->text.empty()) out[root->name + "/" + t->gameObject()->name + ": " + t->text] = t->text;
    return out;
  }

  engine::Engine engine_;

 private:
  std::shared_ptr<engine::SettingsStore> previous_;
};

TEST_P(HouseAdWords, EveryCreativeOnTheBannerAndTheCardsIsInTheLanguage) {
  const bool english = std::string(GetParam()).empty();
  std::map<std::string, std::string> seen;
  BannerStrip* banner =
      BannerStrip::Create(engine::ads::AdSize::Banner(), engine::ads::AdPosition::TopRight, {}, {});
  for (int i = 0; i < houseads::kCreativeCount; ++i) {
    banner->NextCreative();
    seen.merge(texts());
    for (const CardKind kind : {CardKind::Interstitial, CardKind::Rewarded}) {
      AdCard* card = AdCard::Show(kind, {});
      for (int f = 0; f < 70; ++f) engine_.frame(0.1);  // the counters run out
      seen.merge(texts());
      card->Close();
      engine_.frame(0.1);
    }
  }
  ASSERT_GT(seen.size(), 20u);
  for (const auto& [where, text] : seen) {
    if (english)
      EXPECT_FALSE(hasIndianScript(text)) << where;
    else
      EXPECT_FALSE(hasLatinLetter(text)) << where;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, HouseAdWords, ::testing::Values("", "Hindi", "Gujarati"));

}  // namespace
