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

TEST(CardSpriteHolderTest, StoredChoicesOutsideTheArtShowTheFirstItem) {
  auto previous = engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
  engine::Engine engine;
  UserPrefs::CardFace = 9;
  UserPrefs::CardBack = 9;
  engine::LogCapture log;
  GameObject::Create("CardSpriteHolder")->AddComponent<CardSpriteHolder>();
  EXPECT_EQ(CardSpriteHolder::GetFaceSprite()[0]->name, "face/1/0") << "the first set";
  EXPECT_EQ(CardSpriteHolder::GetBackSprite()->name, "back/0");
  EXPECT_EQ(log.lines().size(), 2u) << "one line for each choice";

  // In range: the stored choices.
  UserPrefs::CardFace = 6;
  UserPrefs::CardBack = 5;
  GameObject::Create("CardSpriteHolder2")->AddComponent<CardSpriteHolder>();
  engine.frame(0.02);
  CardSpriteHolder::cardFace = 6;
  CardSpriteHolder::cardBack = 5;
  EXPECT_EQ(CardSpriteHolder::GetFaceSprite()[52]->name, "face/0/52");
  EXPECT_EQ(CardSpriteHolder::GetBackSprite()->name, "back/5");
  CardSpriteHolder::cardFace = CardSpriteHolder::cardBack = 0;
  engine::Settings::SetStore(previous);
}

}  // namespace
