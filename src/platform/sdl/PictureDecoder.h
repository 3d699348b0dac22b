#pragma once
// PNG, JPEG and BMP pictures read with SDL_image, behind the engine's
// PictureCodec (the page's own picker hands over BMP files).
// The size a file declares is read from its header first, so that a picture
// over the pixel limit is refused before anything is decoded.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Picture.h"

namespace platform::sdl {

struct DeclaredSize {
  int width = 0;
  int height = 0;
  const char* type = "JPG";  // SDL_image's name of the format: "PNG", "JPG" or "BMP"
};

// The width and height a PNG's header, a JPEG's frame header or a BMP's
// information header declares; nothing when `bytes` are none of these or the
// header is cut off.
std::optional<DeclaredSize> ReadDeclaredSize(const std::vector<uint8_t>& bytes);

// Writes `picture` as a 32-bit BMP file (its alpha kept) that the decoder
// reads back pixel for pixel; false when it cannot.
bool SaveBmp(const engine::Picture& picture, const std::string& path);

class PictureDecoder final : public engine::PictureCodec {
 public:
  std::optional<engine::Picture> decode(const std::vector<uint8_t>& bytes, std::size_t maxPixels,
                                        std::string* error) const override;
  std::vector<uint8_t> encodePng(const engine::Picture& picture) const override;
};

}  // namespace platform::sdl
