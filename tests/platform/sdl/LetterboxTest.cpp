#include <gtest/gtest.h>

#include "platform/sdl/Letterbox.h"

namespace {

using engine::Vec2;
using platform::sdl::Letterbox;

struct FitCase {
  int width, height;
  float scale;
  int viewX, viewY, viewWidth, viewHeight;
};

TEST(LetterboxTest, CanvasFitsEveryWindowCentredWithBars) {
  const FitCase cases[] = {
      {1280, 720, 2.0f / 3.0f, 0, 0, 1280, 720},      // the default window, 16:9
      {1920, 1080, 1.0f, 0, 0, 1920, 1080},           // one to one
      {2560, 1080, 1.0f, 320, 0, 1920, 1080},         // wider: bars left and right
      {800, 600, 800.0f / 1920.0f, 0, 75, 800, 450},  // taller: bars above and below
      {1000, 1000, 1000.0f / 1920.0f, 0, 218, 1000, 563},
      {1366, 768, 768.0f / 1080.0f, 0, 0, 1365, 768},  // a hair narrower than 16:9
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    const Letterbox b = Letterbox::Fit(c.width, c.height);
    EXPECT_NEAR(b.scale, c.scale, 1e-4f);
    EXPECT_EQ(b.viewX, c.viewX);
    EXPECT_EQ(b.viewY, c.viewY);
    EXPECT_EQ(b.viewWidth, c.viewWidth);
    EXPECT_EQ(b.viewHeight, c.viewHeight);

    // The canvas corners land on the view's corners (y up on the canvas, down in pixels).
    const Vec2 topLeft = b.toPixel({-960, 540});
    const Vec2 bottomRight = b.toPixel({960, -540});
    EXPECT_NEAR(topLeft.x, float(c.viewX), 0.51f);
    EXPECT_NEAR(topLeft.y, float(c.viewY), 0.51f);
    EXPECT_NEAR(bottomRight.x, float(c.viewX + c.viewWidth), 0.51f);
    EXPECT_NEAR(bottomRight.y, float(c.viewY + c.viewHeight), 0.51f);

    // Pointer input maps back: the window centre is the canvas origin, and
    // every point makes the round trip.
    const Vec2 centre = b.toCanvas({c.width / 2.0f, c.height / 2.0f});
    EXPECT_NEAR(centre.x, 0, 1.6f);
    EXPECT_NEAR(centre.y, 0, 1.6f);
    for (Vec2 p : {Vec2{-960, 540}, Vec2{300, -200}, Vec2{0, 0}, Vec2{959, -539}}) {
      const Vec2 back = b.toCanvas(b.toPixel(p));
      EXPECT_NEAR(back.x, p.x, 1e-2f);
      EXPECT_NEAR(back.y, p.y, 1e-2f);
    }
  }
}

TEST(LetterboxTest, PointerOnABarIsOutsideTheCanvas) {
  const Letterbox wide = Letterbox::Fit(2560, 1080);
  EXPECT_FALSE(wide.containsPixel({100, 500}));
  EXPECT_LT(wide.toCanvas({100, 500}).x, -960);
  EXPECT_TRUE(wide.containsPixel({1280, 540}));
  const Letterbox tall = Letterbox::Fit(800, 600);
  EXPECT_FALSE(tall.containsPixel({400, 20}));
  EXPECT_GT(tall.toCanvas({400, 20}).y, 540);
}

TEST(LetterboxTest, ZeroSizedWindowStillMaps) {
  const Letterbox b = Letterbox::Fit(0, 0);  // a minimised window reports 0 × 0
  EXPECT_GT(b.scale, 0);
  const Vec2 p = b.toCanvas(b.toPixel({10, 10}));
  EXPECT_NEAR(p.x, 10, 1e-2f);
}

}  // namespace
