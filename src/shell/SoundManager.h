#pragma once
// Sound effects by id. Nothing is heard yet: each effect played is kept in
// `played`, in order, for whoever wants to know what would have sounded.
#include <cstdint>
#include <vector>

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

class SoundManager {
 public:
  SoundManager() = delete;

  // Sound on (shared by all scenes).
  static inline bool soundStatus = true;
  static inline std::vector<Enums::Sound> played;

  static void Play(Enums::Sound id);
  // How many times `id` was played since the list was last cleared.
  static int playCount(Enums::Sound id);
};
