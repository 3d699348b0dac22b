#pragma once
// Draws the interface: walks the scene in drawing order and turns images,
// texts, the widgets without an image of their own, opacity groups and
// particle effects into a list of draw items in window pixels, then draws the
// list. A frame whose list is the same as the last drawn one is not drawn
// again, so an unchanging screen costs next to nothing.
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Widgets.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextRenderer.h"

namespace platform::sdl {

struct DrawItem {
  enum class Kind : uint8_t { Sprite, Solid, Text };
  Kind kind = Kind::Sprite;
  std::string name;                              // the sprite's name, or the text
  engine::Color color = engine::Color::white();  // tint and opacity
  float cx = 0, cy = 0;                          // centre in output pixels
  float w = 0, h = 0;                            // size in output pixels (text: the box it is aligned in)
  float angle = 0;                               // degrees, clockwise on screen
  bool flipX = false, flipY = false;
  // A turned sprite is turned once and cached unless it turns all the time
  // (particles), where caching every angle would only cost.
  bool turnOnce = true;
  // Text only.
  int fontPixels = 0;
  float unitSize = 0;
  bool bold = false;
  bool rich = true;
  engine::TextAlign align = engine::TextAlign::Center;
  bool top = false;  // text: at the top of its box instead of the middle
  int wrapWidth = 0;
  int minFontPixels = 0;  // drawn smaller, down to this, to fit its box (0: never)
  // Clip rectangle in output pixels (a scroll view's window); none when w <= 0.
  SDL_Rect clip{0, 0, 0, 0};
  // The object the item comes from; only compared, never followed.
  const engine::GameObject* source = nullptr;
};

// What the pointer is doing, for the pressed and hovered looks of widgets.
struct Interaction {
  const engine::GameObject* hovered = nullptr;
  const engine::GameObject* pressed = nullptr;
};

// The draw list of the current scene for `box`. `animating` is set when
// something moves on its own (a particle effect plays).
std::vector<DrawItem> CollectDrawItems(const Letterbox& box, const Interaction& interaction,
                                       bool* animating = nullptr);
uint64_t Signature(const std::vector<DrawItem>& items, const Letterbox& box);
// What a text item asks the text renderer for.
TextRequest TextRequestOf(const DrawItem& item);

class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, SpriteCache& sprites, TextRenderer& text);

  // Draws the scene unless it looks as it did in the last drawn frame (or
  // `force`). Returns whether it drew; present() then shows it.
  bool draw(const Letterbox& box, const Interaction& interaction, bool force);
  void present();
  // The next frame must be drawn even if nothing changed: particles play, or a
  // sprite was drawn from a stand-in size.
  bool animating() const { return animating_ || needsAnother_; }
  size_t lastItemCount() const { return lastCount_; }
  uint64_t drawnFrames() const { return drawn_; }

 private:
  void drawItem(const DrawItem& item, const Letterbox& box);
  void setClip(const SDL_Rect* clip, const Letterbox& box);

  SDL_Renderer* renderer_;
  SpriteCache& sprites_;
  TextRenderer& text_;
  uint64_t lastSignature_ = 0;
  bool animating_ = false;
  bool needsAnother_ = false;
  size_t lastCount_ = 0;
  uint64_t drawn_ = 0;
  SDL_Rect currentClip_{0, 0, 0, 0};
};

}  // namespace platform::sdl
