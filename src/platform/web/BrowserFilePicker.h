#pragma once
// The player's picture from the phone's gallery or the computer's files: the
// page's own file chooser (a hidden <input type=file accept="image/*">). The
// browser decodes the chosen file, whatever its format, and hands over the
// centre square, kSide pixels at most; it is written as a BMP into the kept
// data folder ("pictures/picture-N.bmp", the one before it removed) and its
// path goes to `done` on the main thread. A cancelled or undecodable pick
// answers "". A browser that tells nothing of a cancel leaves the pick open:
// a new pick then answers the open one "" first, so the button never dies.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Picture.h"

namespace platform::web {

class BrowserFilePicker final : public engine::FilePicker {
 public:
  static constexpr int kSide = 512;

  BrowserFilePicker();
  ~BrowserFilePicker() override;

  bool pickPicture(const std::string& title, std::function<void(std::string)> done) override;

  // The page's answer: `width` × `height` RGBA pixels, or none (null).
  void answer(const uint8_t* rgba, int width, int height);

 private:
  std::string save(const uint8_t* rgba, int width, int height);

  std::function<void(std::string)> done_;
  int picks_ = 0;
};

}  // namespace platform::web
