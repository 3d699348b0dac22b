#pragma once
// The court figure generator: a half-length king, queen or jack drawn in a
// 100 × 100 box whose bottom edge is the card's centre line for double-ended
// courts. A Look says how it is rendered: filled line work, glowing outlines
// or a cut-out silhouette, and in which colours.
#include "platform/art/Canvas.h"

namespace platform::art::court {

enum class Mode { Filled, Neon, Silhouette };

// Detail: small fills and lines with no outline; Under: a plain fill of a part
// that is mostly hidden (no outline, body colour in a silhouette).
enum class Role { Body, Skin, Hair, Metal, Light, Detail, Under };

struct Look {
  Mode mode = Mode::Filled;
  bool gradient = false;
  double lineWidth = 1.0;  // 0: no outline
  Rgb outline;
  Rgb robe, robe2, trim, skin, hair, metal, jewel, lips, light;
  Rgb silhouette;  // body colour of a silhouette
  Rgb cutout;      // detail colour of a silhouette (the medallion's)
};

// Draws the figure for rank 11, 12 or 13 of the suit (which item it holds and
// which way its cap tilts depend on the suit).
void Figure(cairo_t* cr, const Look& look, int rank, int suit);

}  // namespace platform::art::court
