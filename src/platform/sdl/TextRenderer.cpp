/*
 * Turns a text request into a texture. The markup becomes styled spans, these are split by script
 * and given fonts, and layout wraps, measures and places the resulting runs; renderAtSize draws
 * them onto one transparent surface, which get uploads and caches. If the request has a box and a
 * minimum size, fittedPixelSize first searches for the largest size whose visible pixels stay
 * inside the box, drawing trial surfaces where measuring is not enough. The open fonts are shared
 * by all these steps and may be closed whenever a layout starts, so a font pointer must not be
 * kept across a call to layout.
 */
#include "platform/sdl/TextRenderer.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Log.h"

namespace platform::sdl {
namespace {

constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 400;
constexpr size_t kMaxOpenFonts = 96;

int clampPixels(float px) { return std::clamp(int(std::lround(px)), kMinPixels, kMaxPixels); }

uint8_t byteOf(float v) { return uint8_t(std::lround(engine::Clamp01(v) * 255)); }

// A piece of a line drawn with one font.
struct Piece {
  std::string text;
  Script script;
  TextStyle style;
  TTF_Font* font;
  int pixels;
  int width = 0;
  bool space = false;  // wrapping: a run of spaces
};

// A missing font or a failed measure counts as no width, so such a piece takes no room in its
// line.
int widthOf(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

// The style includes the colour, so two words in one font but different colours stay apart: a run
// is drawn in a single colour.
bool sameFont(const Piece& a, const Piece& b) {
  return a.font == b.font && a.script == b.script && a.style == b.style;
}

// The width of a line as it is drawn: neighbours of one font shaped as one
// run (whose width is not the sum of its words' widths: each measure rounds).
int lineWidth(const std::vector<Piece>& line, const std::vector<Piece>& more) {
  int width = 0;
  const Piece* font = nullptr;
  std::string run;
  // `font` points at the first piece of the current run. A piece of another font or style closes
  // that run, which is measured as a whole, and starts the next.
  auto add = [&](const Piece& p) {
    if (font && sameFont(*font, p)) {
      run += p.text;
      return;
    }
    if (font) width += widthOf(font->font, run);
    font = &p;
    run = p.text;
  };
  for (const Piece& p : line) add(p);
  for (const Piece& p : more) add(p);
  if (font) width += widthOf(font->font, run);
  return width;
}

// Lays `pieces` into lines no wider than `wrap`, breaking at spaces only.
std::vector<std::vector<Piece>> wrapPieces(const std::vector<Piece>& pieces, int wrap) {
  std::vector<Piece> atoms;
  for (const Piece& p : pieces) {
    size_t i = 0;
    while (i < p.text.size()) {
      // "ab  cd" becomes "ab", two spaces and "cd". Looking at bytes is enough in UTF-8, where a
      // space byte never occurs inside a longer character.
      const bool space = p.text[i] == ' ';
      size_t j = i;
      while (j < p.text.size() && (p.text[j] == ' ') == space) ++j;
      Piece a = p;
      a.text = p.text.substr(i, j - i);
      a.space = space;
      a.width = widthOf(a.font, a.text);
      atoms.push_back(std::move(a));
      i = j;
    }
  }
  std::vector<std::vector<Piece>> lines(1);
  int width = 0;
  // Spaces wait here until the next word is placed: they join the line if the word stays on it and
  // are dropped if it moves to a new one, so no wrapped line begins or ends with them.
  std::vector<Piece> pendingSpaces;
  int pendingWidth = 0;
  bool hasWord = false;
  for (Piece& a : atoms) {
    if (a.space) {
      pendingWidth += a.width;
      pendingSpaces.push_back(std::move(a));
      continue;
    }
    // The sum of the widths is a guess; near the edge the line is measured whole.
    bool breaks = hasWord && width + pendingWidth + a.width > wrap;
    // With a wrap of 400, a sum up to 350 is accepted and one above 400 breaks; only between them
    // is the line shaped and measured exactly, which costs more.
    if (hasWord && !breaks && width + pendingWidth + a.width > wrap - wrap / 8) {
      std::vector<Piece> tail = pendingSpaces;
      tail.push_back(a);
      breaks = lineWidth(lines.back(), tail) > wrap;
    }
    if (breaks) {
      lines.emplace_back();
      width = 0;
      hasWord = false;
    } else {
      for (Piece& s : pendingSpaces) lines.back().push_back(std::move(s));
      width += pendingWidth;
    }
    pendingSpaces.clear();
    pendingWidth = 0;
    width += a.width;
    hasWord = true;
    lines.back().push_back(std::move(a));
  }
  // Reached with spaces left only when the text has no word at all; they are kept so that the line
  // has a font to take its height from. Spaces after a last word are dropped.
  if (!hasWord)
    for (Piece& s : pendingSpaces) lines.back().push_back(std::move(s));
  // Join neighbours of one font again, so each is shaped as one run.
  for (auto& line : lines) {
    std::vector<Piece> merged;
    for (Piece& p : line) {
      // The width kept in a merged piece is still that of its first part; layout measures each run
      // again.
      if (!merged.empty() && sameFont(merged.back(), p))
        merged.back().text += p.text;
      else
        merged.push_back(std::move(p));
    }
    line = std::move(merged);
  }
  return lines;
}

// Draws `src` over `dst` at (x, y); both ARGB8888 with straight alpha.
void blendOver(SDL_Surface* dst, SDL_Surface* src, int x, int y) {
  for (int sy = 0; sy < src->h; ++sy) {
    const int dy = y + sy;
    if (dy < 0 || dy >= dst->h) continue;
    const auto* srow =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + sy * src->pitch);
    auto* drow = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + dy * dst->pitch);
    for (int sx = 0; sx < src->w; ++sx) {
      const int dx = x + sx;
      if (dx < 0 || dx >= dst->w) continue;
      const uint32_t s = srow[sx];
      const uint32_t sa = s >> 24;
      if (sa == 0) continue;
      const uint32_t d = drow[dx];
      const uint32_t da = d >> 24;
      // Nothing of the destination shows through a solid source, and an empty destination has no
      // colour to mix in.
      if (sa == 255 || da == 0) {
        drow[dx] = s;
        continue;
      }
      // White at alpha 128 over solid black: 128 * 255 + 255 * 127 = 65025, which is alpha 255,
      // and each channel becomes 255 * 128 * 255 / 65025 = 128. It cannot be zero here because
      // `sa` is not, and the products fit in 32 bits.
      const uint32_t oa = sa * 255 + da * (255 - sa);  // × 255
      auto mix = [&](int shift) {
        const uint32_t sc = (s >> shift) & 255, dc = (d >> shift) & 255;
        return ((sc * sa * 255 + dc * da * (255 - sa)) / oa) << shift;
      };
      drow[dx] = ((oa / 255) << 24) | mix(16) | mix(8) | mix(0);
    }
  }
}

}  // namespace

const char* TextRenderer::FontFile(Script script, bool bold) {
  switch (script) {
    case Script::Devanagari:
      return bold ? "NotoSansDevanagari-Bold.ttf" : "NotoSansDevanagari-Regular.ttf";
    case Script::Gujarati:
      return bold ? "NotoSansGujarati-Bold.ttf" : "NotoSansGujarati-Regular.ttf";
    case Script::Latin:
      break;
  }
  return bold ? "NotoSans-Bold.ttf" : "NotoSans-Regular.ttf";
}

std::unique_ptr<TextRenderer> TextRenderer::Create(SDL_Renderer* renderer, const std::string& fontDir,
                                                   std::string* error) {
  // All six files are checked before giving up, so one message names every font that is missing.
  std::string missing;
  for (Script s : {Script::Latin, Script::Devanagari, Script::Gujarati}) {
    for (bool bold : {false, true}) {
      const std::string path = fontDir + "/" + FontFile(s, bold);
      if (access(path.c_str(), R_OK) != 0)
        missing += (missing.empty() ? "" : ", ") + std::string(FontFile(s, bold));
    }
  }
  if (!missing.empty()) {
    if (error) *error = "font " + missing + " not found in " + fontDir + ": install fonts-noto-core";
    return nullptr;
  }
  // The object is built only after this succeeds, which pairs the destructor's TTF_Quit with one
  // TTF_Init.
  if (TTF_Init() != 0) {
    if (error) *error = std::string("SDL_ttf could not start: ") + TTF_GetError();
    return nullptr;
  }
  return std::unique_ptr<TextRenderer>(new TextRenderer(renderer, fontDir));
}

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::string fontDir)
    : renderer_(renderer), fontDir_(std::move(fontDir)), cache_(size_t(64) << 20) {}

TextRenderer::~TextRenderer() {
  cache_.clear();
  // Fonts have to be closed while SDL_ttf is still running, so before TTF_Quit.
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
  TTF_Quit();
}

// Opens a font on first use and keeps it in `fonts_`, which owns it; callers must not close it. A
// failed open is not stored, so the next request tries again, and callers have to cope with null.
TTF_Font* TextRenderer::font(Script script, bool bold, int pixels) {
  const auto key = std::make_tuple(script, bold, pixels);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const std::string path = fontDir_ + "/" + FontFile(script, bold);
  TTF_Font* f = TTF_OpenFont(path.c_str(), pixels);
  if (!f) {
    engine::Log::Write("font " + path + " could not be opened: " + TTF_GetError());
    return nullptr;
  }
  // The shaper needs the script to pick the right rules; without it the joined letters of
  // Devanagari and Gujarati can come out wrong.
  TTF_SetFontScriptName(f, ScriptTag(script));
  TTF_SetFontDirection(f, TTF_DIRECTION_LTR);
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  fonts_[key] = f;
  return f;
}

// A soft limit: it is checked only as a layout starts, so the fonts that layout opens may take the
// count past it.
void TextRenderer::trimFonts() {
  if (fonts_.size() < kMaxOpenFonts) return;
  // Textures keep their pixels; only new text needs the fonts again. Never
  // while a layout holds fonts: only here, before one starts.
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
  fonts_.clear();
}

// Works in two passes. The first stacks the lines and places the runs from the left, which yields
// the full width; the second shifts each line by its alignment, which needs that width. The result
// is measured from the text's own top left corner, not from the request's box.
TextLayout TextRenderer::layout(const TextRequest& request) {
  trimFonts();
  TextLayout out;
  const int basePixels = clampPixels(float(request.pixelSize));
  // Opacity is fixed at 1 here and left out of the key in get, so a text that fades keeps using
  // the same texture.
  const TextStyle base{request.bold, 1, {request.color.r, request.color.g, request.color.b, 1}};
  const auto lines = ParseMarkup(request.text, request.rich, base, request.unitSize);

  std::vector<std::vector<Piece>> visual;
  for (const StyledLine& line : lines) {
    std::vector<Piece> pieces;
    for (const StyledSpan& span : line) {
      // The scale applies to the clamped base size and the result is clamped again: base 20 at
      // scale 1.5 gives 30.
      const int px = clampPixels(float(basePixels) * span.style.scale);
      for (ScriptRun& run : SplitByScript(span.text))
        pieces.push_back(
            {std::move(run.text), run.script, span.style, font(run.script, span.style.bold, px), px});
    }
    if (request.wrapWidth > 0) {
      for (auto& l : wrapPieces(pieces, request.wrapWidth)) visual.push_back(std::move(l));
    } else {
      visual.push_back(std::move(pieces));
    }
  }

  TTF_Font* plain = font(Script::Latin, request.bold, basePixels);
  std::vector<int> lineWidths;
  std::vector<size_t> lineOfRun;
  int y = 0;
  for (auto& line : visual) {
    int ascent = 0, descent = 0, x = 0;
    // The highest ascent sets the baseline all runs of the line share: with ascents of 20 and 30
    // the baseline is 30 below the line's top, and the runs start at 10 and 0.
    for (Piece& p : line) {
      if (!p.font) continue;
      ascent = std::max(ascent, TTF_FontAscent(p.font));
      descent = std::max(descent, -TTF_FontDescent(p.font));
    }
    // A line without any usable font, such as an empty one, still takes the height of a plain
    // line, so blank lines keep their space.
    if (ascent == 0 && descent == 0 && plain) {
      ascent = TTF_FontAscent(plain);
      descent = -TTF_FontDescent(plain);
    }
    for (Piece& p : line) {
      if (!p.font || p.text.empty()) continue;
      p.width = widthOf(p.font, p.text);
      out.runs.push_back({p.text, p.script, p.style.bold, FontFile(p.script, p.style.bold), p.pixels,
                          p.style.color, x, y, p.width, TTF_FontAscent(p.font), y + ascent});
      // The line's width is pushed after its runs, so the current size is this line's index.
      lineOfRun.push_back(lineWidths.size());
      x += p.width;
    }
    lineWidths.push_back(x);
    out.width = std::max(out.width, x);
    y += ascent + descent;
  }
  out.height = y;
  // Each line aligned inside the text's box, now that its width is known.
  for (size_t i = 0; i < out.runs.size(); ++i) {
    PlacedRun& r = out.runs[i];
    const int lineWidth = lineWidths[lineOfRun[i]];
    // In a text 200 wide, a line of 120 moves by 40 when centred and by 80 when aligned right.
    int shift = 0;
    if (request.align == engine::TextAlign::Center)
      shift = (out.width - lineWidth) / 2;
    else if (request.align == engine::TextAlign::Right)
      shift = out.width - lineWidth;
    r.x += shift;
    r.y = r.baseline - r.ascent;
  }
  return out;
}

// The offset goes negative when the text is larger than its box: 120 centred in 100 starts at -10
// and sticks out equally on both sides.
engine::Vec2 TextRenderer::PlaceInBox(const TextRequest& request, float boxWidth, float boxHeight, int width,
                                      int height) {
  float x = (boxWidth - float(width)) / 2;
  if (request.align == engine::TextAlign::Left)
    x = 0;
  else if (request.align == engine::TextAlign::Right)
    x = boxWidth - float(width);
  return {x, request.top ? 0 : (boxHeight - float(height)) / 2};
}

// Expects 32-bit pixels with the alpha in the top byte. Pixels under a quarter of full alpha do
// not count, so the faint fringe of smoothed letters cannot make a text seem too large.
SDL_Rect TextRenderer::InkBounds(SDL_Surface* s) {
  if (!s) return {0, 0, 0, 0};
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      if ((row[x] >> 24) < 64) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  SDL_UnlockSurface(s);
  if (x1 < 0) return {0, 0, 0, 0};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

bool TextRenderer::inkFits(const TextRequest& request, int pixels) {
  TextRequest r = request;
  r.pixelSize = pixels;
  const TextLayout l = layout(r);
  // The drawn text never leaves its layout box: a box that holds that holds the ink.
  if (l.width <= r.boxWidth && l.height <= r.boxHeight) return true;
  // renderAtSize and not renderSurface, which would ask for the fitted size again and never end.
  SDL_Surface* s = renderAtSize(r, nullptr);
  // No visible pixels, so nothing can stick out.
  if (!s) return true;
  const SDL_Rect ink = InkBounds(s);
  const engine::Vec2 at = PlaceInBox(r, float(r.boxWidth), float(r.boxHeight), s->w, s->h);
  SDL_FreeSurface(s);
  // Half a pixel either way: where the drawer rounds the text to whole pixels.
  const float left = at.x + float(ink.x), topEdge = at.y + float(ink.y);
  return left >= -0.5f && topEdge >= -0.5f && left + float(ink.w) <= float(r.boxWidth) + 0.5f &&
         topEdge + float(ink.h) <= float(r.boxHeight) + 0.5f;
}

int TextRenderer::fittedPixelSize(const TextRequest& r) {
  if (r.designPixelSize > 0 && r.designPixelSize < r.pixelSize) {
    // Lines wrap where they will, so a larger ask may end smaller: never
    // smaller than the design.
    TextRequest designed = r;
    designed.pixelSize = r.designPixelSize;
    // Clearing the designed size in both copies ends the recursion after one step. If 24 asked
    // over a design of 16 shrinks to 14 while the design itself fits at 15, the result is 15.
    designed.designPixelSize = 0;
    TextRequest raised = r;
    raised.designPixelSize = 0;
    return std::max(fittedPixelSize(raised), fittedPixelSize(designed));
  }
  const int full = clampPixels(float(r.pixelSize));
  if (r.minPixelSize <= 0 || r.boxWidth <= 0 || r.boxHeight <= 0 || r.text.empty()) return full;
  // A minimum above the asked size is lowered to it, so fitting never enlarges a text.
  const int floor = std::min(full, clampPixels(float(r.minPixelSize)));
  if (floor >= full || inkFits(r, full)) return full;
  // The minimum wins over the box: a text that is too large even then is drawn at this size and
  // overflows.
  if (!inkFits(r, floor)) return floor;
  // The largest size that fits: a smaller text never needs more room.
  int lo = floor, hi = full - 1;
  while (lo < hi) {
    // Rounded up so that the range shrinks each time: with 10 and 11 left it tries 11, while
    // rounding down would try 10 and, as that fits, repeat forever.
    const int mid = (lo + hi + 1) / 2;
    if (inkFits(r, mid))
      lo = mid;
    else
      hi = mid - 1;
  }
  return lo;
}

// The caller owns the surface and frees it. Null means that nothing visible was drawn.
SDL_Surface* TextRenderer::renderSurface(const TextRequest& request, TextLayout* layoutOut) {
  TextRequest r = request;
  r.pixelSize = fittedPixelSize(request);
  return renderAtSize(r, layoutOut);
}

SDL_Surface* TextRenderer::renderAtSize(const TextRequest& request, TextLayout* layoutOut) {
  TextLayout l = layout(request);
  SDL_Surface* surface = nullptr;
  bool visible = false;
  if (l.width > 0 && l.height > 0) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, l.width, l.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) SDL_FillRect(surface, nullptr, 0);
  }
  for (const PlacedRun& r : l.runs) {
    if (!surface) break;
    // Looked up again by script, weight and size, since a placed run carries no font pointer.
    TTF_Font* f = font(r.script, r.bold, r.pixelSize);
    if (!f) continue;
    const SDL_Color c{byteOf(r.color.r), byteOf(r.color.g), byteOf(r.color.b), 255};
    SDL_Surface* piece = TTF_RenderUTF8_Blended(f, r.text.c_str(), c);
    if (!piece) continue;
    SDL_Surface* argb = piece->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? piece
                            : SDL_ConvertSurfaceFormat(piece, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb) {
      SDL_LockSurface(argb);
      blendOver(surface, argb, r.x, r.y);
      SDL_UnlockSurface(argb);
      visible = true;
    }
    // Only a converted copy is a second surface; freeing it unconditionally would free `piece`
    // twice. After a failed conversion this is null, which SDL ignores.
    if (argb != piece) SDL_FreeSurface(argb);
    SDL_FreeSurface(piece);
  }
  // Moved out only now, as the loop above still reads the runs.
  if (layoutOut) *layoutOut = std::move(l);
  if (!visible && surface) {
    SDL_FreeSurface(surface);
    surface = nullptr;
  }
  return surface;
}

TextRenderer::Texture TextRenderer::get(const TextRequest& r) {
  char head[160];
  // Whatever changes the pixels has to be in the key, or two different texts would share a
  // texture. Colours go in as the bytes they are drawn with, and the free text comes last, where
  // its own '|' cannot be taken for a separator.
  std::snprintf(head, sizeof head, "%d|%.2f|%02x%02x%02x|%d%d%d%d|%d|%dx%d>%d<%d|", r.pixelSize,
                double(r.unitSize), byteOf(r.color.r), byteOf(r.color.g), byteOf(r.color.b), r.bold, r.rich,
                int(r.align), r.top, r.wrapWidth, r.boxWidth, r.boxHeight, r.minPixelSize, r.designPixelSize);
  const std::string key = head + r.text;
  if (auto* e = cache_.find(key)) return {e->texture, e->width, e->height};
  SDL_Surface* s = renderSurface(r);
  SDL_Texture* t = nullptr;
  int w = 0, h = 0;
  if (s) {
    t = SDL_CreateTextureFromSurface(renderer_, s);
    w = s->w;
    h = s->h;
    SDL_FreeSurface(s);
    if (t) {
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
  }
  // A null result is stored too, so a text with nothing to show is not laid out again on each
  // request.
  cache_.insert(key, t, t ? w : 0, t ? h : 0);
  return {t, w, h};
}

}  // namespace platform::sdl
