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
  void SetUp() override {
    std::string error;
    text_ = TextRenderer::Create(nullptr, TextRenderer::kDefaultFontDir, &error);
    ASSERT_TRUE(text_) << error;
  }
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
    ASSERT_NE(s, nullptr);
    // Ink, and a fair amount of it: a missing glyph box or an empty render fails.
    EXPECT_GT(sdltest::VisiblePixels(s), 150);
    EXPECT_GT(s->w, 40);
    SDL_FreeSurface(s);
    ASSERT_EQ(layout.runs.size(), 1u);
    EXPECT_EQ(layout.runs[0].fontFile, c.font);
  }
}

TEST_F(TextRendererTest, MixedLineUsesAFontPerRunSideBySide) {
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
  EXPECT_EQ(layout.width, layout.runs[2].x + layout.runs[2].width);
}

TEST_F(TextRendererTest, LinesBreakAndAlign) {
  TextRequest r = request("Wide first line\nshort");
  const int oneLine = text_->layout(request("Wide first line")).height;
  for (auto align : {engine::TextAlign::Left, engine::TextAlign::Center, engine::TextAlign::Right}) {
    r.align = align;
    const TextLayout l = text_->layout(r);
    ASSERT_EQ(l.runs.size(), 2u);
    EXPECT_EQ(l.height, 2 * oneLine);
    EXPECT_GT(l.runs[1].y, l.runs[0].y);
    const auto& shortLine = l.runs[1];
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
  EXPECT_EQ(l.runs[1].pixelSize, 40);
  for (const auto& run : l.runs) EXPECT_EQ(run.text.find('<'), std::string::npos);
}

TEST_F(TextRendererTest, WrapsBetweenWordsWithinTheWidth) {
  TextRequest r = request("Collect the tens to win the deal · मेंडी जीतो");
  r.wrapWidth = 260;
  const TextLayout l = text_->layout(r);
  std::set<int> lines;
  for (const auto& run : l.runs) {
    lines.insert(run.baseline);
    EXPECT_NE(run.text.front(), ' ') << "a wrapped line starts with a space";
  }
  EXPECT_GE(lines.size(), 3u);
  EXPECT_LE(l.width, 260);
  // No text is lost to wrapping.
  std::string letters;
  for (const auto& run : l.runs)
    for (char c : run.text)
      if (c != ' ') letters += c;
  EXPECT_EQ(letters, "Collectthetenstowinthedeal·मेंडीजीतो");
}

TEST_F(TextRendererTest, EmptyTextHasNoPicture) {
  EXPECT_EQ(text_->renderSurface(request("")), nullptr);
  EXPECT_EQ(text_->renderSurface(request("<b></b>")), nullptr);
}

TEST(TextRendererFontsTest, MissingFontNamesTheFileAndThePackage) {
  std::string error;
  EXPECT_EQ(TextRenderer::Create(nullptr, "/nonexistent/fonts", &error), nullptr);
  EXPECT_NE(error.find("NotoSansGujarati-Regular.ttf"), std::string::npos) << error;
  EXPECT_NE(error.find("fonts-noto-core"), std::string::npos) << error;
  EXPECT_NE(error.find("/nonexistent/fonts"), std::string::npos) << error;
}

}  // namespace
