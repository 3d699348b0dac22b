#pragma once
// Pictures made of pixels (a photo the player chose, its scaled copy), shown
// through the ordinary sprites: Pictures::Add registers one under a sprite
// name of its own, which the platform's renderer looks up like any other.
//
// Decoding files and the desktop's file dialog are backends the app installs
// (PictureCodec, FilePicker). With none, nothing decodes and no dialog opens:
// headless runs and most tests work without them.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Widgets.h"

namespace engine {

struct Picture {
  int width = 0;
  int height = 0;
  // Straight (not premultiplied) alpha, R G B A bytes, rows top to bottom.
  std::vector<uint8_t> rgba;
  bool valid() const {
    return width > 0 && height > 0 && rgba.size() == std::size_t(width) * std::size_t(height) * 4;
  }
};

// The centre square of `picture`, shrunk to at most side × side by averaging
// (a smaller square keeps its size). An invalid picture gives an invalid one.
Picture SquareOf(const Picture& picture, int side);

// `picture` inside the circle that fills its square, clear outside it, with a
// smooth edge (the built-in avatars are round).
Picture RoundOf(Picture picture);

// The sprites of pictures. Any thread may call these.
class Pictures {
 public:
  Pictures() = delete;
  // Registers `picture` and returns its sprite: a name used by no earlier
  // picture ("picture/<n>") and the picture's size in pixels. Null for an
  // invalid picture.
  static SpriteRef Add(Picture picture);
  // The picture shown by sprite `name`; null when it is not a picture.
  static std::shared_ptr<const Picture> Find(const std::string& name);
  static void Remove(const std::string& name);
  static std::size_t Count();
};

class PictureCodec {
 public:
  virtual ~PictureCodec() = default;
  // The pixels of PNG or JPEG `bytes`; nothing (and `error` says why) for
  // data it cannot read or a picture of more than `maxPixels` pixels, which
  // is refused from its header, before decoding.
  virtual std::optional<Picture> decode(const std::vector<uint8_t>& bytes, std::size_t maxPixels,
                                        std::string* error) const = 0;
  // `picture` as PNG bytes; empty when it cannot be encoded.
  virtual std::vector<uint8_t> encodePng(const Picture& picture) const = 0;

  // The installed codec (null: none). Set it before the frame loop starts.
  static void Set(std::shared_ptr<PictureCodec> codec);
  static std::shared_ptr<PictureCodec> Get();
};

class FilePicker {
 public:
  virtual ~FilePicker() = default;
  // Opens the desktop's dialog for one picture. `done` is called exactly once,
  // on any thread (usually a worker's), with the chosen path, or "" when the
  // dialog was cancelled or could not open. Returns false (and never calls
  // `done`) while an earlier pick is still open.
  virtual bool pickPicture(const std::string& title, std::function<void(std::string)> done) = 0;

  // The installed picker (null: the game asks for a path itself).
  static void Set(std::shared_ptr<FilePicker> picker);
  static std::shared_ptr<FilePicker> Get();
};

}  // namespace engine
