#pragma once
// The words of the house ads in the interface's three languages, chosen by
// the stored language (the setting "language": "English", "Hindi" or
// "Gujarati"; English until one is chosen).
#include <string>

namespace platform::ads::houseads {

// What one creative says.
struct CreativeWords {
  const char* headline;
  const char* tagline;
  const char* body;
  const char* action;
};

// The words around every ad: the tag, the banner's button, the picture of the
// big table, the footer and the counters ("{0}" is the number of seconds).
struct FrameWords {
  const char* adTag;
  const char* bannerAction;
  const char* players;
  const char* footer;
  const char* closeIn;
  const char* rewardIn;
  const char* rewardEarned;
};

// The number of creatives with words.
inline constexpr int kCreativeCount = 4;

// Creative `index` (0 to kCreativeCount - 1) in the stored language.
const CreativeWords& creativeWords(int index);
const FrameWords& frameWords();
// `text` with "{0}" replaced by `number`.
std::string withNumber(const char* text, int number);

}  // namespace platform::ads::houseads
