// The chosen card art as the table receives it, a corrupt store included.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "progress/CardSpriteHolder.h"
#include "progress/UserPrefs.h"

namespace {

using engine::GameObject;

class CardSpriteHolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
  }
  void TearDown() override {
    // These choices are static and outlive the test, so they are reset by hand. Otherwise the next
    // test would start with this one's art.
    CardSpriteHolder::cardFace = CardSpriteHolder::cardBack = CardSpriteHolder::background = 0;
    engine::Settings::SetStore(previous_);
  }
  engine::Engine engine_;

 private:
  std::shared_ptr<engine::SettingsStore> previous_;
};

TEST_F(CardSpriteHolderTest, StoredChoicesOutsideTheArtShowTheFirstItem) {
  // The choices are stored before the holder exists, because it takes them over from the
  // preferences when it is created.
  UserPrefs::CardFace = 9;
  UserPrefs::CardBack = 9;
  engine::LogCapture log;
  GameObject::Create("CardSpriteHolder")->AddComponent<CardSpriteHolder>();
  EXPECT_EQ(CardSpriteHolder::GetFaceSprite()[0]->name, "face/1/0") << "the first set";
  EXPECT_EQ(CardSpriteHolder::GetBackSprite()->name, "back/0");
  EXPECT_EQ(log.lines().size(), 2u) << "one line for each choice";

  // In range: the chosen ones.
  CardSpriteHolder::cardFace = 6;
  CardSpriteHolder::cardBack = 5;
  // The set number is not the choice: choices 0, 1 and 2 show sets 1, 2 and 3, while choice 6
  // shows set 0. Index 52 is the last of a set's 53 pictures.
  EXPECT_EQ(CardSpriteHolder::GetFaceSprite()[52]->name, "face/0/52");
  EXPECT_EQ(CardSpriteHolder::GetBackSprite()->name, "back/5");
}

TEST_F(CardSpriteHolderTest, ArtListsGivenByTheSceneAreReadWithinTheirLength) {
  GameObject* g = GameObject::Create("CardSpriteHolder");
  // Kept inactive while its lists are filled, so the holder finds the scene's art in place when it
  // starts.
  g->SetActive(false);
  auto* holder = g->AddComponent<CardSpriteHolder>();
  holder->CardBackSprite = {engine::MakeSprite("plain"), engine::MakeSprite("striped")};
  // One picture where a set needs 53, so this list must be passed over as a whole rather than read
  // past its end.
  holder->CardFaceSprite_3 = {engine::MakeSprite("few")};
  g->SetActive(true);
  CardSpriteHolder::cardBack = 1;
  EXPECT_EQ(CardSpriteHolder::GetBackSprite()->name, "striped");
  CardSpriteHolder::cardBack = 4;  // a back on sale, beyond this scene's list
  EXPECT_EQ(CardSpriteHolder::GetBackSprite()->name, "plain");
  // Choice 2 selects the third list, the short one given above.
  CardSpriteHolder::cardFace = 2;
  engine::LogCapture log;
  const auto faces = CardSpriteHolder::GetFaceSprite();
  ASSERT_EQ(faces.size(), 53u) << "a set without its 53 pictures is drawn instead";
  EXPECT_EQ(faces[0]->name, "face/3/0");
  EXPECT_FALSE(log.lines().empty());
  // The scene gave no list for this choice, so the drawn set is used.
  CardSpriteHolder::cardFace = 1;
  EXPECT_EQ(CardSpriteHolder::GetFaceSprite()[0]->name, "face/2/0") << "the drawn sets fill the rest";
}

}  // namespace
