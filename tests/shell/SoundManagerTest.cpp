// The sound player: effects as clips while sound is on, the sound button and
// its icon, and the stored flag across a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/ui/Widgets.h"
#include "progress/UserPrefs.h"
#include "shell/ShellFixture.h"
#include "shell/SoundManager.h"

namespace {

using engine::GameObject;

// Builds sound players on top of the recorded clip history. ShellTest clears that history before
// each test, so an expected list holds only the clips of the test itself.
class Sound : public ShellTest {
 protected:
  // A sound player with its button icon, as a scene creates it.
  SoundManager* create() {
    engine::BuildScope build;  // its creation step runs once the fields are set
    GameObject* g = GameObject::Create("SoundManager");
    auto* icon = GameObject::Create("SoundButton", g)->AddComponent<engine::Image>();
    auto* sm = g->AddComponent<SoundManager>();
    // Index 0 is the off icon and index 1 the on icon, matching the 0 and 1 kept in the store.
    sm->volumeSprite = {engine::MakeSprite("icon/sound-off"), engine::MakeSprite("icon/sound-on")};
    sm->volumeImage = icon;
    return sm;
  }
  static std::string icon(const SoundManager* sm) { return sm->volumeImage->sprite->name; }
  // Returns a reference to the live history, so each call shows what has been played up to then.
  static const std::vector<std::string>& clips() { return engine::Audio::history(); }
};

TEST_F(Sound, SoundOffIsSilentShowsTheOffIconAndSurvivesARestart) {
  // Stored before create(), because the player takes its starting state from the store in its
  // creation step.
  UserPrefs::Sound = 1;
  SoundManager* sm = create();
  EXPECT_TRUE(SoundManager::soundStatus);
  EXPECT_EQ(icon(sm), "icon/sound-on");

  sm->changeStatus();
  EXPECT_FALSE(SoundManager::soundStatus);
  EXPECT_EQ(icon(sm), "icon/sound-off");
  sm->Play(Enums::Sound::CardPut);
  EXPECT_TRUE(clips().empty());

  // A restart: the class-level switch is back at its default, the store holds 0.
  GameObject::DestroyImmediate(sm->gameObject());
  // Set to true on purpose: the false expected after create() can then come only from the stored
  // 0.
  SoundManager::soundStatus = true;
  EXPECT_EQ(engine::Settings::GetInt("sound"), 0);
  SoundManager* again = create();
  EXPECT_FALSE(SoundManager::soundStatus);
  EXPECT_EQ(icon(again), "icon/sound-off");
  again->Play(Enums::Sound::Ding);
  EXPECT_TRUE(clips().empty());

  // Turning sound back on works on the second player too, and "Ding" is the sole clip because both
  // earlier Play() calls left no record.
  again->changeStatus();
  EXPECT_EQ(engine::Settings::GetInt("sound"), 1);
  EXPECT_EQ(icon(again), "icon/sound-on");
  again->Play(Enums::Sound::Ding);
  EXPECT_EQ(clips(), std::vector<std::string>{"Ding"});
}

TEST_F(Sound, EachEffectPlaysTheClipOfItsId) {
  UserPrefs::Sound = 1;
  SoundManager* sm = create();
  // There must be one clip per sound id. The assertion ends the test here if the table has another
  // size, before ids are used to look clips up.
  ASSERT_EQ(sm->soundFiles.size(), size_t(Enums::kSoundCount));
  sm->Play(Enums::Sound::CardDeal1);
  sm->Play(Enums::Sound::CardPut);
  sm->Play(Enums::Sound::CardPut);  // effects overlap: each one plays
  sm->Play(Enums::Sound::GameLoose);
  sm->Play(Enums::Sound::DiamondSparkle);
  EXPECT_EQ(clips(),
            (std::vector<std::string>{"CardDeal1", "CardPut", "CardPut", "GameLoose", "DiamondSparkle"}));
}

TEST_F(Sound, AnIdWithoutAClipIsLoggedAndSkipped) {
  UserPrefs::Sound = 1;
  SoundManager* sm = create();
  // Four entries cover ids 0 to 3, so sound 8 lies past the end and -1 before the start. Each
  // rejected call writes one line, which makes the two lines counted below.
  sm->soundFiles.resize(4);
  engine::LogCapture log;
  sm->Play(Enums::Sound::Ding);
  sm->Play(-1);
  EXPECT_TRUE(clips().empty());
  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(log.contains("SoundManager: no clip for sound 8"));
}

TEST_F(Sound, GameCodeIsSilentWithoutASoundPlayer) {
  // With no player in existence the static call does nothing. The same call after create() reaches
  // the new player, so game code needs no check of its own.
  SoundManager::PlayEffect(Enums::Sound::CardPut);
  EXPECT_TRUE(clips().empty());
  UserPrefs::Sound = 1;
  create();
  SoundManager::PlayEffect(Enums::Sound::CardPut);
  EXPECT_EQ(clips(), std::vector<std::string>{"CardPut"});
}

TEST_F(Sound, ClipsAreRecordedOnlyWhenAsked) {
  // ShellTest::SetUp has switched recording on, so it has to be switched off here first.
  engine::Audio::RecordHistory(false);
  engine::Audio::PlayClip("Ding");
  EXPECT_TRUE(clips().empty());
  engine::Audio::RecordHistory(true);
  engine::Audio::PlayClip("Ding");
  // A count of 1 shows that the clip played while recording was off is not added later.
  EXPECT_EQ(clips().size(), 1u);
}

}  // namespace
