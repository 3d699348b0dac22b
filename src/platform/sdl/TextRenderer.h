#pragma once
// Text with SDL_ttf and the Noto fonts: Noto Sans for Latin, Noto Sans
// Devanagari and Noto Sans Gujarati, regular and bold. Each run of a script is
// drawn with its own font, shaped by HarfBuzz for that script (the font's
// script name is set, without which Indic conjuncts and vowel signs break).
// Lines break at "\n" and, given a width, between words. Given a box, a text
// too big for it is drawn smaller until its ink fits, down to a floor. A
// laid-out text becomes one texture, cached by its text, size, colour, style
// and box.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Widgets.h"
#include "platform/sdl/TextRuns.h"
#include "platform/sdl/TextureCache.h"

namespace platform::sdl {

struct TextRequest {
  std::string text;
  int pixelSize = 36;                            // font size in output pixels
  float unitSize = 36;                           // the same size in interface units (for <size=N>)
  engine::Color color = engine::Color::white();  // red, green and blue; opacity is the drawer's
  bool bold = false;
  bool rich = true;
  engine::TextAlign align = engine::TextAlign::Center;
  int wrapWidth = 0;  // 0: lines break only at "\n"
  // The box the text is placed in (output pixels; 0: no box) and where in it:
  // lines aligned by `align`, the block in the box's middle or at its top.
  int boxWidth = 0;
  int boxHeight = 0;
  bool top = false;
  // With a box: the text is drawn smaller until its ink lies inside the box,
  // down to this size (0: always at pixelSize).
  int minPixelSize = 0;
  // Asked larger than designed (a small screen): the size it was designed at.
  // It is never drawn smaller than it would be at that size (0: not raised).
  int designPixelSize = 0;
};

struct PlacedRun {
  std::string text;
  Script script = Script::Latin;
  bool bold = false;
  std::string fontFile;  // file name, without the folder
  int pixelSize = 0;
  engine::Color color;
  int x = 0;  // left edge and top of the run's line box in the text's pixels
  int y = 0;
  int width = 0;
  int ascent = 0;    // of the run's font
  int baseline = 0;  // of its line
};

struct TextLayout {
  int width = 0;
  int height = 0;
  std::vector<PlacedRun> runs;
};

class TextRenderer {
 public:
  static constexpr const char* kDefaultFontDir = "/usr/share/fonts/truetype/noto";

  // Fails, with an error that names the missing font file and the package to
  // install, when a font is not in `fontDir`.
  static std::unique_ptr<TextRenderer> Create(SDL_Renderer* renderer, const std::string& fontDir,
                                              std::string* error);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  static const char* FontFile(Script script, bool bold);

  TextLayout layout(const TextRequest& request);
  // The font size the request is drawn at: pixelSize, or the largest size
  // down to minPixelSize at which the ink fits the box (minPixelSize when none
  // does).
  int fittedPixelSize(const TextRequest& request);
  // Where the top left of the drawn text (a texture of `width` × `height`)
  // sits, from the top left of the request's box.
  static engine::Vec2 PlaceInBox(const TextRequest& request, float boxWidth, float boxHeight, int width,
                                 int height);
  // The pixels of `surface` (ARGB8888) that show: alpha of a quarter and more.
  // Empty (w = 0) for none.
  static SDL_Rect InkBounds(SDL_Surface* surface);
  // The text drawn with straight alpha (ARGB8888), or null for no visible text,
  // at the request's fitted size. The caller frees it.
  SDL_Surface* renderSurface(const TextRequest& request, TextLayout* layoutOut = nullptr);

  struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };
  // Cached; texture is null for empty text.
  Texture get(const TextRequest& request);
  void beginFrame() { cache_.nextFrame(); }
  size_t textureCount() const { return cache_.size(); }

 private:
  TextRenderer(SDL_Renderer* renderer, std::string fontDir);
  // Fonts stay open until trimFonts, which closes them all when there are many.
  TTF_Font* font(Script script, bool bold, int pixels);
  void trimFonts();
  SDL_Surface* renderAtSize(const TextRequest& request, TextLayout* layoutOut);
  bool inkFits(const TextRequest& request, int pixels);

  SDL_Renderer* renderer_;
  std::string fontDir_;
  std::map<std::tuple<Script, bool, int>, TTF_Font*> fonts_;
  TextureCache cache_;
};

}  // namespace platform::sdl
