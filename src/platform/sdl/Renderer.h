#pragma once
// Draws the interface: walks the scene in drawing order and turns images,
// texts, the widgets without an image of their own, opacity groups and
// particle effects into a list of draw items in window pixels, then draws the
// list. A frame whose list is the same as the last drawn one is not drawn
// again, so an unchanging screen costs next to nothing.
//
// The still layers: the run of items at the bottom of the list (background,
// table, panels) that has stayed the same for kStillFrames drawn frames is
// drawn once into a texture of the window's own pixel format. A frame copies
// that texture without blending and draws only the items above it; the
// texture is drawn again when one of its items changes, and grows when more
// of the picture has stood still. The pixels are the same as drawing every
// item in turn.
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
  int designPixels = 0;   // asked larger than designed: the designed size (0: not raised)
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
// something moves on its own (a particle effect plays). With
// `legibleTextPixels` (a small screen), a text that may shrink to fit its box
// and is asked smaller than that is asked at that size instead: it grows as
// far as its box allows, and no further than the desktop's text at that size
// would.
std::vector<DrawItem> CollectDrawItems(const Letterbox& box, const Interaction& interaction,
                                       bool* animating = nullptr, int legibleTextPixels = 0);
uint64_t Signature(const std::vector<DrawItem>& items, const Letterbox& box);
// One item's part of the signature.
uint64_t ItemSignature(const DrawItem& item);
// What a text item asks the text renderer for.
TextRequest TextRequestOf(const DrawItem& item);

class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, SpriteCache& sprites, TextRenderer& text);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  static constexpr int kStillFrames = 3;

  // Draws the scene unless it looks as it did in the last drawn frame (or
  // `force`). Returns whether it drew; present() then shows it.
  bool draw(const Letterbox& box, const Interaction& interaction, bool force);
  void present();
  // Small texts are asked at least this size, in output pixels (0: as
  // designed; CollectDrawItems).
  void setLegibleTextPixels(int pixels) { legibleTextPixels_ = pixels; }
  // The next frame must be drawn even if nothing changed: particles play, or a
  // sprite was drawn from a stand-in size.
  bool animating() const { return animating_ || needsAnother_; }
  size_t lastItemCount() const { return lastCount_; }
  uint64_t drawnFrames() const { return drawn_; }
  // Items the still-layer texture holds (0: none), and whether it is used.
  size_t stillItems() const { return stillCount_; }
  void setStillLayers(bool on);
  bool stillLayers() const { return stillOn_; }
  // The texture's pixels are lost (the device was reset): draw it again.
  void forgetStill() { stillCount_ = 0; }

 private:
  void drawItem(const DrawItem& item, const Letterbox& box);
  void drawItems(const std::vector<DrawItem>& items, size_t from, size_t to, const Letterbox& box);
  int legibleTextPixels_ = 0;
  void setClip(const SDL_Rect* clip, const Letterbox& box);
  void clear();
  // How many items from the bottom the still-layer texture holds after it is
  // brought up to date for `items` (0: drawing them all in turn is cheaper).
  size_t updateStill(const std::vector<DrawItem>& items, const Letterbox& box);

  SDL_Renderer* renderer_;
  SpriteCache& sprites_;
  TextRenderer& text_;
  uint64_t lastSignature_ = 0;
  bool animating_ = false;
  bool needsAnother_ = false;
  size_t lastCount_ = 0;
  uint64_t drawn_ = 0;
  SDL_Rect currentClip_{0, 0, 0, 0};

  bool stillOn_ = true;
  SDL_Texture* still_ = nullptr;
  int stillWidth_ = 0, stillHeight_ = 0;        // the texture, the window's size
  int stillBoxWidth_ = 0, stillBoxHeight_ = 0;  // the letterbox its items were placed in
  size_t stillCount_ = 0;
  std::vector<uint64_t> hashes_, lastHashes_, stillHashes_;
  std::vector<int> sameFor_;  // drawn frames each item has stayed as it is
};

}  // namespace platform::sdl
