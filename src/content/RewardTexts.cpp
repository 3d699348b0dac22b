/*
 * Supplies the labels of the fortune wheel and the magic chest, one row per key, in a new vector
 * on each call.
 */
#include "content/RewardTexts.h"

std::vector<LocalizationData> RewardTexts() {
  // The free_spin row has its 1 typed into each language, so it fits a single spin only; another
  // number would need another text.
  return {
      // The fortune wheel.
      {"fortune_wheel", "Fortune Wheel", "किस्मत का चक्र", "નસીબનું ચક્ર"},
      {"spin", "Spin", "घुमाएँ", "ફેરવો"},
      {"wheel_watch_video", "Watch Video", "वीडियो देखें", "વીડિયો જુઓ"},
      {"wheel_hint", "Watch a video to get a spin, then spin to win coins.",
       "एक वीडियो देखकर चक्कर पाएँ, फिर घुमाकर सिक्के जीतें।", "એક વીડિયો જોઈને આંટો મેળવો, પછી ફેરવીને સિક્કા જીતો."},
      {"free_spin", "You've Got 1 free Spin", "आपको 1 मुफ़्त चक्कर मिला", "તમને 1 મફત આંટો મળ્યો"},
      // The magic chest.
      {"magic_chest", "Magic Chest", "जादुई संदूक", "જાદુઈ પેટી"},
      {"chest_collect", "Collect", "लें", "લો"},
  };
}
