// The painter knows every sprite the game asks for, paints each at any size
// with real content, tells faces and avatars apart, and refuses unknown names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/art/Art.h"

namespace {

using platform::art::Bitmap;
using platform::art::KnownSprites;
using platform::art::NativeSize;
using platform::art::Paint;

uint32_t alphaOf(uint32_t px) { return px >> 24; }

// Share of pixels that are at least faintly visible.
double coverage(const Bitmap& b) {
  // An alpha of 8 or less out of 255 counts as invisible, so a faint haze cannot pass for a
  // picture. The bitmap must hold at least one pixel, or the share would be zero divided by zero.
  const auto visible =
      std::count_if(b.pixels.begin(), b.pixels.end(), [](uint32_t p) { return alphaOf(p) > 8; });
  return static_cast<double>(visible) / static_cast<double>(b.pixels.size());
}

// Premultiplied ARGB: no colour channel may exceed the alpha.
bool premultiplied(const Bitmap& b) {
  // For example 0x80FF0000 fails: its red is 255 but its alpha just 128.
  return std::all_of(b.pixels.begin(), b.pixels.end(), [](uint32_t p) {
    const uint32_t a = alphaOf(p);
    return ((p >> 16) & 0xFF) <= a && ((p >> 8) & 0xFF) <= a && (p & 0xFF) <= a;
  });
}

// Searching backwards from position 0 tries that one position, so a long name is not scanned for a
// match further on.
bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The group is a name prefix, except for "interface", which stands for whatever has none of the
// five listed prefixes, such as "coin" or "suit/1". A new family of sprites therefore lands there
// by itself until it gets a prefix here.
std::vector<std::string> spritesIn(const std::string& group) {
  std::vector<std::string> out;
  for (const auto& name : KnownSprites()) {
    const bool isInterface = !startsWith(name, "face/") && !startsWith(name, "back/") &&
                             !startsWith(name, "background/") && !startsWith(name, "table/") &&
                             !startsWith(name, "avatar/");
    if (group == "interface" ? isInterface : startsWith(name, group)) out.push_back(name);
  }
  return out;
}

class EverySprite : public testing::TestWithParam<std::string> {};

TEST_P(EverySprite, PaintsWithVisibleContentAtNativeAndSmallSize) {
  const auto names = spritesIn(GetParam());
  // A group that matches nothing would otherwise pass without painting a single sprite.
  ASSERT_FALSE(names.empty());
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    const auto size = NativeSize(name);
    ASSERT_GT(size.width, 0);
    ASSERT_GT(size.height, 0);
    const int nativeW = static_cast<int>(std::lround(size.width));
    const int nativeH = static_cast<int>(std::lround(size.height));
    // An eighth of the native size, but at least 8 pixels: a card of 126 by 193 becomes 15 by 24.
    const int smallW = std::max(8, nativeW / 8);
    const int smallH = std::max(8, nativeH / 8);
    for (const auto& [w, h] : {std::pair{nativeW, nativeH}, std::pair{smallW, smallH}}) {
      Bitmap out;
      ASSERT_TRUE(Paint(name, w, h, out));
      ASSERT_EQ(out.width, w);
      ASSERT_EQ(out.height, h);
      ASSERT_EQ(out.pixels.size(), static_cast<size_t>(w) * static_cast<size_t>(h));
      EXPECT_GT(coverage(out), 0.02) << "at " << w << "x" << h;
      EXPECT_TRUE(premultiplied(out)) << "at " << w << "x" << h;
    }
  }
}

// The faces are split by set, so a failure names its set and the slow groups can run separately. A
// further set of faces would need a line of its own, since "interface" leaves out everything under
// "face/".
INSTANTIATE_TEST_SUITE_P(Groups, EverySprite,
                         testing::Values("face/0/", "face/1/", "face/2/", "face/3/", "face/4/", "face/5/",
                                         "face/6/", "back/", "background/", "table/", "avatar/", "interface"),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string id;
                           // Test names may not contain slashes, so just letters and digits are
                           // kept: "face/0/" becomes "face0". The shortened names must stay
                           // distinct from each other.
                           for (char c : info.param) {
                             if (std::isalnum(static_cast<unsigned char>(c))) id += c;
                           }
                           return id;
                         });

TEST(Art, ListsEveryNameTheGameUsesOnce) {
  const auto names = KnownSprites();
  const std::set<std::string> unique(names.begin(), names.end());
  // A name listed twice would shrink the set and make the two sizes differ.
  EXPECT_EQ(unique.size(), names.size());
  // 7 sets of 53 faces, 6 backs, 5 backgrounds, 5 tables, 82 avatars.
  EXPECT_EQ(spritesIn("face/").size(), 7u * 53u);
  EXPECT_EQ(spritesIn("back/").size(), 6u);
  EXPECT_EQ(spritesIn("background/").size(), 5u);
  EXPECT_EQ(spritesIn("table/").size(), 5u);
  EXPECT_EQ(spritesIn("avatar/").size(), 82u);
  for (const char* required :
       {"face/0/0",     "face/6/52",     "back/5",      "background/4",  "table/4",        "avatar/0",
        "avatar/81",    "suit/1",        "suit/2",      "suit/3",        "suit/4",         "coin",
        "coin/stack",   "pot",           "chat/bubble", "turn/marker",   "ring",           "popup/panel",
        "button/green", "button/red",    "button/blue", "button/gold",   "badge",          "overlay",
        "banner/mindi", "icon/settings", "icon/back",   "icon/sound-on", "icon/sound-off", "icon/close",
        "star",         "spark",         "glow"}) {
    EXPECT_EQ(unique.count(required), 1u) << required;
  }
}

TEST(Art, NativeSizesFollowTheCardAndScreenShapes) {
  struct Case {
    const char* name;
    float width;
    float height;
  };
  const Case cases[] = {{"face/3/17", 126, 193.3f}, {"back/2", 126, 193.3f}, {"background/1", 1920, 1080},
                        {"table/3", 1500, 820},     {"avatar/40", 160, 160}, {"suit/2", 120, 120}};
  for (const Case& c : cases) {
    const auto size = NativeSize(c.name);
    EXPECT_FLOAT_EQ(size.width, c.width) << c.name;
    EXPECT_FLOAT_EQ(size.height, c.height) << c.name;
  }
}

TEST(Art, UnknownNamesAndEmptySizesPaintNothing) {
  // Besides indices just past the end, such as "back/6" with six backs counted from 0, the list
  // holds spellings that a lenient number parser would accept: a leading zero, a sign, trailing
  // characters. Each sprite has exactly one valid name.
  for (const char* name :
       {"",          "face",         "face/",     "face/0",       "face/7/0",      "face/0/53",
        "face/-1/0", "face/00/1",    "face/0/+1", "face/0/1x",    "face/0/1/2",    "back/6",
        "back/",     "background/5", "table/5",   "avatar/82",    "avatar/1000",   "suit/0",
        "suit/5",    "Coin",         "coin/",     "icon/unknown", "button/purple", " coin"}) {
    SCOPED_TRACE(name);
    // Starts out filled, so the checks below show that a refused paint empties the bitmap instead
    // of leaving the old picture in it.
    Bitmap out{3, 3, std::vector<uint32_t>(9, 0xFFFFFFFFu)};
    EXPECT_FALSE(Paint(name, 32, 32, out));
    EXPECT_EQ(out.width, 0);
    EXPECT_EQ(out.height, 0);
    EXPECT_TRUE(out.pixels.empty());
    EXPECT_EQ(NativeSize(name).width, 0);
  }
  Bitmap out;
  EXPECT_FALSE(Paint("coin", 0, 10, out));
  EXPECT_FALSE(Paint("coin", 10, -1, out));
  // A side of 40000 is refused like a zero or negative one, before anything is painted.
  EXPECT_FALSE(Paint("coin", 40000, 10, out));
  EXPECT_TRUE(out.pixels.empty());
}

TEST(Art, CardFacesHaveRoundedTransparentCornersAndAnOpaqueBody) {
  for (int set = 0; set < 7; ++set) {
    for (int face : {0, 12, 37, 52}) {
      const std::string name = "face/" + std::to_string(set) + "/" + std::to_string(face);
      SCOPED_TRACE(name);
      Bitmap out;
      ASSERT_TRUE(Paint(name, 126, 193, out));
      // Rows are stored one after another, so pixel (x, y) is at y * width + x. There is no bounds
      // check: x must stay below 126 and y below 193.
      const auto at = [&](int x, int y) {
        return alphaOf(out.pixels[static_cast<size_t>(y * out.width + x)]);
      };
      EXPECT_EQ(at(0, 0), 0u);
      EXPECT_EQ(at(125, 192), 0u);
      EXPECT_EQ(at(63, 96), 255u);
      // Three pixels in from the left edge at half height: the body must reach the side there, and
      // just the corners may be cut away.
      EXPECT_EQ(at(3, 96), 255u);
    }
  }
}

TEST(Art, EveryFaceOfEverySetIsADistinctImage) {
  // Holds the full pixels of all 371 faces, about 36 MB, so a repeat is found by exact comparison,
  // across the sets as well as within one.
  std::set<std::vector<uint32_t>> seen;
  for (const auto& name : spritesIn("face/")) {
    Bitmap out;
    ASSERT_TRUE(Paint(name, 126, 193, out));
    EXPECT_TRUE(seen.insert(out.pixels).second) << name << " repeats an earlier face";
  }
}

TEST(Art, AvatarsDifferClearlyEvenWhenSmall) {
  // At 48 pixels every pair of avatars still differs in a visible share of pixels.
  constexpr int kSize = 48;
  std::vector<Bitmap> avatars(82);
  for (int i = 0; i < 82; ++i) ASSERT_TRUE(Paint("avatar/" + std::to_string(i), kSize, kSize, avatars[i]));
  // The largest difference in any one of the four channels, so two pixels of equal brightness but
  // different hue still count as different.
  const auto channelGap = [](uint32_t a, uint32_t b) {
    int gap = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      gap = std::max(gap,
                     std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    }
    return gap;
  };
  for (int i = 0; i < 82; ++i) {
    for (int j = i + 1; j < 82; ++j) {
      int differing = 0;
      for (size_t p = 0; p < avatars[i].pixels.size(); ++p) {
        if (channelGap(avatars[i].pixels[p], avatars[j].pixels[p]) > 40) ++differing;
      }
      // 48 * 48 / 50 is 46 in whole numbers, so each of the 3321 pairs must differ in at least 47
      // pixels, about two percent of the picture.
      EXPECT_GT(differing, kSize * kSize / 50) << "avatars " << i << " and " << j << " look alike";
    }
  }
}

TEST(Art, PaintingIsRepeatableAndFollowsTheRequestedShape) {
  Bitmap a;
  Bitmap b;
  ASSERT_TRUE(Paint("face/4/25", 63, 97, a));
  ASSERT_TRUE(Paint("face/4/25", 63, 97, b));
  EXPECT_EQ(a.pixels, b.pixels);
  // A stretched request fills the whole bitmap rather than keeping the aspect.
  Bitmap wide;
  ASSERT_TRUE(Paint("button/green", 400, 60, wide));
  // Row 30 is half way down. Column 200 is the middle and column 30 lies near the left end, which
  // a button kept to its own proportions and centred could leave empty.
  EXPECT_GT(alphaOf(wide.pixels[30 * 400 + 200]), 200u);
  EXPECT_GT(alphaOf(wide.pixels[30 * 400 + 30]), 200u);
}

}  // namespace
