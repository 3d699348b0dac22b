/*
 * Play looks up the clip by index and consults soundStatus, which Awake loads from UserPrefs and
 * changeStatus flips, stores and shows on the icon.
 */
#include "shell/SoundManager.h"

#include "engine/Audio.h"
#include "engine/Log.h"
#include "progress/UserPrefs.h"

const std::vector<std::string>& SoundManager::DefaultClips() {
  // The position is the id: inserting or reordering names without changing Enums::Sound would play
  // the wrong effects.
  static const std::vector<std::string> clips = {
      "CardDeal1",   "CardDeal2",   "CardPull",   "CardPut",        "CardShuffleCut", "GameWin",
      "GameLoose",   "CoinCollect", "Ding",       "MagicChestFull", "CardFlick",      "GameDeclare",
      "ChipCollect", "GameAward",   "ScorePoint", "DiamondSparkle",
  };
  return clips;
}

void SoundManager::Awake() {
  if (!MakeSingleton(this)) return;
  // The flag first, so that the icon shows the state sound is in from now on.
  soundStatus = UserPrefs::Sound == 1;
  showIcon();
}

void SoundManager::showIcon() {
  if (volumeImage) volumeImage->sprite = volumeSprite[soundStatus ? 1 : 0];
}

void SoundManager::Play(int index) {
  // Checked ahead of soundStatus, so a missing clip is logged even while sound is off.
  if (index < 0 || size_t(index) >= soundFiles.size()) {
    engine::Log::Write("SoundManager: no clip for sound " + std::to_string(index));
    return;
  }
  if (soundStatus) engine::Audio::PlayClip(soundFiles[size_t(index)], 1.0f);
}

void SoundManager::changeStatus() {
  soundStatus = !soundStatus;
  UserPrefs::Sound = soundStatus ? 1 : 0;
  showIcon();
}
