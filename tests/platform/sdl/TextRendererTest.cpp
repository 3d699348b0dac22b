/*
 * Checks text drawing from request to pixels. Each case fills a TextRequest and reads the result
 * either as a layout, whose runs carry font file, position, size and colour, or as an SDL surface,
 * whose ink is measured. The fixture opens a fresh renderer per test, and a surface it returns
 * belongs to the caller, so it is freed once its size and ink have been read. The fitting cases
 * join three steps: find the size, render with the same request, then place the surface in the box
 * and see where the ink lands.
 */
#include <gtest/gtest.h>

#include <set>

#include "SdlTestSupport.h"
#include "platform/sdl/TextRenderer.h"

namespace {

using platform::sdl::Script;
using platform::sdl::TextLayout;
using platform::sdl::TextRenderer;
using platform::sdl::TextRequest;

class TextRendererTest : public ::testing::Test {
 protected:
  // A failed ASSERT in SetUp makes GoogleTest skip the test body, so the tests can use text_
  // without a null check.
  void SetUp() override {
    std::string error;
    text_ = TextRenderer::Create(nullptr, TextRenderer::kDefaultFontDir, &error);
    ASSERT_TRUE(text_) << error;
  }
  // Pixel size and unit size get the same number. The fitting test later changes pixelSize alone,
  // so unitSize stays at 40 there.
  TextRequest request(const std::string& s, int px = 40) {
    TextRequest r;
    r.text = s;
    r.pixelSize = px;
    r.unitSize = float(px);
    return r;
  }
  std::unique_ptr<TextRenderer> text_;
};

TEST_F(TextRendererTest, EachScriptRendersWithItsOwnFont) {
  struct Case {
    const char* text;
    const char* font;
  };
  const Case cases[] = {
      {"Lantern Rook", "NotoSans-Regular.ttf"},
      {"हिन्दी", "NotoSansDevanagari-Regular.ttf"},
      {"क्षत्रिय", "NotoSansDevanagari-Regular.ttf"},
      {"ગુજરાતી", "NotoSansGujarati-Regular.ttf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextLayout layout;
    SDL_Surface* s = text_->renderSurface(request(c.text), &layout);
    // Stops before s->w is read through a null pointer.
    ASSERT_NE(s, nullptr);
    // Ink, and a fair amount of it: a missing glyph box or an empty render fails.
    EXPECT_GT(sdltest::VisiblePixels(s), 150);
    EXPECT_GT(s->w, 40);
    SDL_FreeSurface(s);
    // A word in one script must come back whole, conjuncts included. The ASSERT also guards the
    // index on the next line.
    ASSERT_EQ(layout.runs.size(), 1u);
    EXPECT_EQ(layout.runs[0].fontFile, c.font);
  }
}

TEST_F(TextRendererTest, MixedLineUsesAFontPerRunSideBySide) {
  // Neutral characters stay with the run before them, so the colon and first space are Latin and
  // the second space is Devanagari: three runs, not five.
  TextRequest r = request("Coins: १००० ગુજરાતી");
  r.bold = true;
  TextLayout layout;
  SDL_Surface* s = text_->renderSurface(r, &layout);
  ASSERT_NE(s, nullptr);
  SDL_FreeSurface(s);
  ASSERT_EQ(layout.runs.size(), 3u);
  EXPECT_EQ(layout.runs[0].fontFile, "NotoSans-Bold.ttf");
  EXPECT_EQ(layout.runs[1].fontFile, "NotoSansDevanagari-Bold.ttf");
  EXPECT_EQ(layout.runs[2].fontFile, "NotoSansGujarati-Bold.ttf");
  // Left to right without overlap, on one baseline.
  EXPECT_EQ(layout.runs[1].x, layout.runs[0].x + layout.runs[0].width);
  EXPECT_EQ(layout.runs[2].x, layout.runs[1].x + layout.runs[1].width);
  EXPECT_EQ(layout.runs[0].baseline, layout.runs[2].baseline);
  // The line starts at x 0, so the right edge of its last run is the width of the whole layout.
  EXPECT_EQ(layout.width, layout.runs[2].x + layout.runs[2].width);
}

TEST_F(TextRendererTest, LinesBreakAndAlign) {
  TextRequest r = request("Wide first line\nshort");
  // Measured from a request of its own, so the two-line height can be compared exactly without
  // knowing the font's metrics.
  const int oneLine = text_->layout(request("Wide first line")).height;
  for (auto align : {engine::TextAlign::Left, engine::TextAlign::Center, engine::TextAlign::Right}) {
    r.align = align;
    const TextLayout l = text_->layout(r);
    ASSERT_EQ(l.runs.size(), 2u);
    EXPECT_EQ(l.height, 2 * oneLine);
    EXPECT_GT(l.runs[1].y, l.runs[0].y);
    // Each line is a single run here, so run 1 is the whole second line.
    const auto& shortLine = l.runs[1];
    // The free space is the widest line less the short one. With widths 300 and 120 it is 180,
    // giving x = 0, 90 or 180. The centre case uses integer division, so an odd remainder puts the
    // line half a pixel to the left.
    const int expected = align == engine::TextAlign::Left     ? 0
                         : align == engine::TextAlign::Center ? (l.width - shortLine.width) / 2
                                                              : l.width - shortLine.width;
    EXPECT_EQ(shortLine.x, expected);
  }
}

TEST_F(TextRendererTest, HeadingStyleIsAppliedNotShown) {
  const TextLayout l = text_->layout(request("<style=H1>Deal</style> won"));
  ASSERT_EQ(l.runs.size(), 2u);
  EXPECT_EQ(l.runs[0].text, "Deal");
  EXPECT_TRUE(l.runs[0].bold);
  EXPECT_GT(l.runs[0].pixelSize, 40);
  EXPECT_LT(l.runs[0].color.b, 0.5f);  // gold
  EXPECT_EQ(l.runs[1].text, " won");
  // The closing tag must restore the requested size, not only end the bold.
  EXPECT_EQ(l.runs[1].pixelSize, 40);
  for (const auto& run : l.runs) EXPECT_EQ(run.text.find('<'), std::string::npos);
}

TEST_F(TextRendererTest, WrapsBetweenWordsWithinTheWidth) {
  TextRequest r = request("Collect the tens to win the deal · मेंडी जीतो");
  r.wrapWidth = 260;
  const TextLayout l = text_->layout(r);
  // Runs on one line share a baseline, so the set holds one entry per line however many runs a
  // line has.
  std::set<int> lines;
  for (const auto& run : l.runs) {
    lines.insert(run.baseline);
    EXPECT_NE(run.text.front(), ' ') << "a wrapped line starts with a space";
  }
  EXPECT_GE(lines.size(), 3u);
  EXPECT_LE(l.width, 260);
  // No text is lost to wrapping.
  std::string letters;
  // Spaces are left out because a break may drop them. Going byte by byte is sound in UTF-8: no
  // byte of a multi-byte character equals a space. The runs must also come in reading order for
  // the strings to match.
  for (const auto& run : l.runs)
    for (char c : run.text)
      if (c != ' ') letters += c;
  EXPECT_EQ(letters, "Collectthetenstowinthedeal·मेंडीजीतो");
}

TEST_F(TextRendererTest, WrappedLinesStayWithinTheWidthAtSmallSizes) {
  // Small sizes round every word's width: a line measured word by word ran
  // past the edge once shaped whole.
  const std::string rules =
      "The number of packs sets the size of the table: 1 or 2 packs seat 4 players, 3 packs seat 6 and 4 "
      "packs seat 8. Everyone always gets 13 cards, so a deal has 13 tricks.";
  for (int px : {11, 13, 16, 20}) {
    TextRequest r = request(rules, px);
    r.wrapWidth = 800;
    EXPECT_LE(text_->layout(r).width, 800) << px << " px";
  }
}

TEST_F(TextRendererTest, TextTooBigForItsBoxShrinksUntilItsInkFitsButNotBelowTheFloor) {
  // A wrap of 0 keeps the text on one line, which can then fit only by shrinking.
  struct Case {
    const char* text;
    int boxWidth, boxHeight, minPixels;
    int wrap;
    bool fits;  // at a size above the floor
  };
  const Case cases[] = {
      {"Next Deal", 400, 80, 20, 0, true},      // room enough: its own size
      {"આગલી બાજી રમો", 150, 60, 14, 0, true},  // one line, narrower than the text
      {"बाँटने वाला एक पत्ता छुपाता है; खुलने पर उसका रंग हकम बनता है।", 180, 110, 12, 180, true},  // wrapped
      {"The dealer hides a card; its suit becomes trump", 60, 20, 20, 60, false},  // never fits: the floor
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextRequest r = request(c.text, 40);
    r.wrapWidth = c.wrap;
    r.boxWidth = c.boxWidth;
    r.boxHeight = c.boxHeight;
    r.minPixelSize = c.minPixels;
    const int px = text_->fittedPixelSize(r);
    // The request still asks for 40 pixels. The renderer has to apply the fitted size itself, or
    // the ink measured below would not belong to px.
    SDL_Surface* s = text_->renderSurface(r);
    ASSERT_NE(s, nullptr);
    // Ink bounds are relative to the surface, and PlaceInBox gives the surface's corner relative
    // to the box. Their sum is the ink's place in the box: a corner at -3 with ink starting at 4
    // puts the ink at 1, inside, although the empty margin hangs over.
    const SDL_Rect ink = TextRenderer::InkBounds(s);
    const engine::Vec2 at = TextRenderer::PlaceInBox(r, float(c.boxWidth), float(c.boxHeight), s->w, s->h);
    SDL_FreeSurface(s);
    // At the floor the text may spill out of its box, so only the size is checked.
    if (!c.fits) {
      EXPECT_EQ(px, c.minPixels);
      continue;
    }
    EXPECT_GE(px, c.minPixels);
    // Half a pixel of slack on each side allows for a placement that falls between pixels.
    EXPECT_TRUE(at.x + float(ink.x) >= -0.5f && at.y + float(ink.y) >= -0.5f &&
                at.x + float(ink.x + ink.w) <= float(c.boxWidth) + 0.5f &&
                at.y + float(ink.y + ink.h) <= float(c.boxHeight) + 0.5f)
        << "at " << px << " px";
    // The largest size that fits: one pixel more leaves the box (or is the size asked for).
    if (px < 40) {
      TextRequest bigger = r;
      bigger.pixelSize = px + 1;
      // Raising the floor together with the size leaves no room to shrink, so the text is drawn at
      // px + 1 even though it does not fit.
      bigger.minPixelSize = px + 1;
      EXPECT_EQ(text_->fittedPixelSize(bigger), px + 1);
      SDL_Surface* b = text_->renderSurface(bigger);
      const SDL_Rect bi = TextRenderer::InkBounds(b);
      const engine::Vec2 bat = TextRenderer::PlaceInBox(r, float(c.boxWidth), float(c.boxHeight), b->w, b->h);
      SDL_FreeSurface(b);
      // The whole condition is negated: ink leaving the box on one side is enough to prove that px
      // was the largest size.
      EXPECT_FALSE(bat.x + float(bi.x) >= -0.5f && bat.y + float(bi.y) >= -0.5f &&
                   bat.x + float(bi.x + bi.w) <= float(c.boxWidth) + 0.5f &&
                   bat.y + float(bi.y + bi.h) <= float(c.boxHeight) + 0.5f);
    } else {
      EXPECT_EQ(px, 40);
    }
  }
  // Without a box nothing changes.
  EXPECT_EQ(text_->fittedPixelSize(request("The dealer hides a card", 40)), 40);
}

TEST_F(TextRendererTest, ManySizesInARowKeepTheFontsOfEachLayoutOpen) {
  // Fitting tries size after size; the fonts closed for room must not be the
  // ones a layout is still using.
  for (int px = 10; px <= 70; ++px) {
    // Three scripts at each of 61 sizes ask for 183 pairs of font file and size, far more than a
    // single layout uses.
    TextRequest r = request("Coins १००० ગુજરાતી", px);
    // Weight alternates with the size, so neighbouring rounds do not share font files.
    r.bold = px % 2 == 0;
    const TextLayout l = text_->layout(r);
    ASSERT_EQ(l.runs.size(), 3u) << px;
    EXPECT_GT(l.width, px * 4) << px;
  }
}

TEST_F(TextRendererTest, EmptyTextHasNoPicture) {
  EXPECT_EQ(text_->renderSurface(request("")), nullptr);
  // Tags alone leave no text once the markup is applied, so the result is null as for an empty
  // string.
  EXPECT_EQ(text_->renderSurface(request("<b></b>")), nullptr);
}

// Stands outside the fixture, whose SetUp requires the fonts to open.
TEST(TextRendererFontsTest, MissingFontNamesTheFileAndThePackage) {
  std::string error;
  EXPECT_EQ(TextRenderer::Create(nullptr, "/nonexistent/fonts", &error), nullptr);
  EXPECT_NE(error.find("NotoSansGujarati-Regular.ttf"), std::string::npos) << error;
  EXPECT_NE(error.find("fonts-noto-core"), std::string::npos) << error;
  EXPECT_NE(error.find("/nonexistent/fonts"), std::string::npos) << error;
}

}  // namespace
