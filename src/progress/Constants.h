#pragma once
// Names of the stored-settings keys behind `UserPrefs`, and the game's fixed
// numbers. The key names are part of the save data: changing one loses the
// player's stored value.
#include <cstdint>
#include <string_view>

// Width, height and depth of a card shown in the trick area.
struct TrickCardSize {
  float x;
  float y;
  float z;
};

class Constants {
 public:
  Constants() = delete;

  static constexpr std::string_view cardFace = "card_Face";
  static constexpr std::string_view cardBack = "card_Back";
  static constexpr std::string_view background = "bg";
  static constexpr std::string_view table = "table";
  static constexpr std::string_view coin = "coin";
  static constexpr std::string_view gamesPlayed = "games_played";
  static constexpr std::string_view gamesWon = "games_won";
  static constexpr std::string_view userName = "name";
  static constexpr std::string_view sound = "sound";
  static constexpr std::string_view notification = "notification";
  static constexpr std::string_view language = "language";
  static constexpr std::string_view rate = "rate";

  // Coins granted at first launch.
  static constexpr int32_t INIT_CHIPS = 10000;
  // Coins for a completed profile video.
  static constexpr int32_t AD_REWARD = 500;
  static constexpr TrickCardSize trickCardSize{126.0f, 193.3f, 0.0f};
};
