#pragma once
// The game's own art, drawn in code with anti-aliased vector shapes. Every
// picture is known by its sprite name; the renderer asks for it at the pixel
// size it needs and caches the result.
//
// Names: "face/<set 0-6>/<index 0-52>" (53 faces in the order Clubs 2..Ace,
// Diamonds, Hearts, Spades, joker), "back/<i>", "background/<i>", "table/<i>",
// "avatar/<i>" (0-3 the player's, 4-81 the computer players'), "suit/<1-4>",
// and the interface pieces listed by KnownSprites().
#include <cstdint>
#include <string>
#include <vector>

namespace platform::art {

struct Bitmap {
  int width = 0;
  int height = 0;
  // Premultiplied ARGB, one 32-bit word a pixel, rows top to bottom.
  std::vector<uint32_t> pixels;
};

// Paints sprite `name` at width × height pixels. Returns false for a name it
// does not know (out is then left empty).
bool Paint(const std::string& name, int width, int height, Bitmap& out);

// The size in interface units the sprite is designed at; {0, 0} when unknown.
struct Size {
  float width = 0;
  float height = 0;
};
Size NativeSize(const std::string& name);

// Every sprite name the painter knows (for previews and tests).
std::vector<std::string> KnownSprites();

}  // namespace platform::art
