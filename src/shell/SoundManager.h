#pragma once
// Sound effects by id. The sound player of a scene holds one clip name per
// Enums::Sound value and plays them through engine::Audio while sound is on;
// the sound button of the menu switches sound on and off and shows its state.
//
// Game code that plays an effect goes through PlayEffect, which does nothing
// in a scene without a sound player.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Singleton.h"
#include "engine/ui/Widgets.h"

namespace Enums {

enum class Sound : int32_t {
  CardDeal1 = 0,
  CardDeal2 = 1,
  CardPull = 2,
  CardPut = 3,
  CardShuffleCut = 4,
  GameWin = 5,
  GameLoose = 6,
  CoinCollect = 7,
  Ding = 8,
  MagicChestFull = 9,
  CardFlick = 10,
  GameDeclare = 11,
  ChipCollect = 12,
  GameAward = 13,
  ScorePoint = 14,
  DiamondSparkle = 15,
};

inline constexpr int kSoundCount = 16;

}  // namespace Enums

class SoundManager : public engine::Component, public engine::Singleton<SoundManager> {
 public:
  // The clip names of the desktop mixer, one per Enums::Sound value in order.
  static const std::vector<std::string>& DefaultClips();

  // The clip of each effect, indexed by Enums::Sound.
  std::vector<std::string> soundFiles = DefaultClips();
  // Sound on; shared by all scenes. Follows the stored flag whenever a sound
  // player or the settings panel starts.
  static inline bool soundStatus = true;
  // The sound button's icon: [0] sound off, [1] sound on.
  std::array<engine::SpriteRef, 2> volumeSprite;
  engine::Image* volumeImage = nullptr;

  // Plays effect `index` once at full volume while sound is on (effects may
  // overlap). An index without a clip is logged and skipped.
  void Play(int index);
  void Play(Enums::Sound id) { Play(int(id)); }
  // The sound button: switches sound, stores the flag (1 or 0), shows the icon.
  void changeStatus();
  void showIcon();

  // Plays `id` on the shared sound player, if the scene has one.
  static void PlayEffect(Enums::Sound id) {
    if (instance) instance->Play(id);
  }

 protected:
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override { map.remap(volumeImage); }
};
