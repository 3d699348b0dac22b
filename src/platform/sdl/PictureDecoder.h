#pragma once
// PNG and JPEG pictures read with SDL_image, behind the engine's PictureCodec.
// The size a file declares is read from its header first, so that a picture
// over the pixel limit is refused before anything is decoded.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Picture.h"

namespace platform::sdl {

struct DeclaredSize {
  int width = 0;
  int height = 0;
  bool png = false;  // else JPEG
};

// The width and height a PNG's header or a JPEG's frame header declares;
// nothing when `bytes` are neither or the header is cut off.
std::optional<DeclaredSize> ReadDeclaredSize(const std::vector<uint8_t>& bytes);

class PictureDecoder final : public engine::PictureCodec {
 public:
  std::optional<engine::Picture> decode(const std::vector<uint8_t>& bytes, std::size_t maxPixels,
                                        std::string* error) const override;
  std::vector<uint8_t> encodePng(const engine::Picture& picture) const override;
};

}  // namespace platform::sdl
