/*
 * Lets the player choose a picture through the page's file input and stores it as a BMP.
 * pickPicture keeps the callback, opens the chooser and returns without waiting; the page later
 * calls lr_picked, which hands the pixels to the picker in `answering`. Its answer method saves
 * them and passes on the path. A non-empty done_ marks an open pick and is emptied before it is
 * called, so a callback runs at most once.
 */
#include "platform/web/BrowserFilePicker.h"

#include <emscripten/emscripten.h>

#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/Application.h"
#include "engine/Log.h"
#include "platform/sdl/PictureDecoder.h"

namespace platform::web {
namespace {

namespace fs = std::filesystem;

// Null once the current picker is destroyed, so an answer that comes late is dropped in lr_picked.
BrowserFilePicker* answering = nullptr;  // the picker the page answers

// Opens the chooser. Called from a frame soon after the tap, which still
// counts as the player's own action for the browser. The chosen file is
// drawn, its centre square scaled down to `side`, and its pixels go to
// lr_picked; a cancel or a file the browser cannot decode sends none.
EM_JS(void, lr_open_chooser, (int side), {
  let input = document.getElementById("lr-picture");
  if (!input) {
    // Built on the first call and then reused, so the listeners are attached once. They read the
    // side from Module.lrPictureSide, because a captured `side` would stay that of the first call.
    input = document.createElement("input");
    input.type = "file";
    input.accept = "image/*";
    input.id = "lr-picture";
    input.style.display = "none";
    document.body.appendChild(input);
    const none = () => Module._lr_picked(0, 0, 0);
    input.addEventListener("cancel", none);
    // The value is cleared so that choosing the same file again still fires a change. A 4000 ×
    // 3000 picture with side 512 gives edge 3000, cut from x = 500, y = 0 and drawn at 512 × 512;
    // a smaller one is not enlarged.
    input.addEventListener("change", async () => {
      const file = input.files && input.files[0];
      input.value = "";
      if (!file) return none();
      let bitmap;
      try {
        bitmap = await createImageBitmap(file);
      } catch (error) {
        console.warn("picture: the browser cannot read " + file.name + ": " + error);
        return none();
      }
      const edge = Math.min(bitmap.width, bitmap.height), to = Math.max(1, Math.min(edge, Module.lrPictureSide));
      const canvas = document.createElement("canvas");
      canvas.width = canvas.height = to;
      const g = canvas.getContext("2d");
      g.drawImage(bitmap, (bitmap.width - edge) / 2, (bitmap.height - edge) / 2, edge, edge, 0, 0, to, to);
      bitmap.close();
      const pixels = g.getImageData(0, 0, to, to).data;
      const at = _malloc(pixels.length);
      HEAPU8.set(pixels, at);
      Module._lr_picked(at, to, to);
      _free(at);
    });
  }
  Module.lrPictureSide = side;
  input.click();
});

}  // namespace

BrowserFilePicker::BrowserFilePicker() { answering = this; }

BrowserFilePicker::~BrowserFilePicker() {
  if (answering == this) answering = nullptr;
  if (done_) std::exchange(done_, nullptr)("");
}

bool BrowserFilePicker::pickPicture(const std::string&, std::function<void(std::string)> done) {
  if (done_) std::exchange(done_, nullptr)("");
  done_ = std::move(done);
  answering = this;
  lr_open_chooser(kSide);
  return true;
}

void BrowserFilePicker::answer(const uint8_t* rgba, int width, int height) {
  // No pick is open, so there is nobody to tell and nothing is saved.
  if (!done_) return;
  const std::string path = rgba && width > 0 && height > 0 ? save(rgba, width, height) : std::string();
  // done_ is emptied first, so the callback may itself start a new pick.
  std::exchange(done_, nullptr)(path);
}

std::string BrowserFilePicker::save(const uint8_t* rgba, int width, int height) {
  std::error_code error;
  const fs::path folder = fs::path(engine::Application::persistentDataPath()) / "pictures";
  fs::create_directories(folder, error);
  // The counter keeps two picks within the same second apart.
  const fs::path path = folder / ("picture-" + std::to_string(std::time(nullptr)) + "-" +
                                             std::to_string(++picks_) + ".bmp");
  engine::Picture picture;
  picture.width = width;
  picture.height = height;
  // Copied because the page frees its buffer as soon as lr_picked returns. The size is widened
  // before multiplying; 512 × 512 pixels take 1,048,576 bytes.
  picture.rgba.assign(rgba, rgba + std::size_t(width) * std::size_t(height) * 4);
  // Older pictures are removed only after this succeeds, so a failed write leaves the previous one
  // in place.
  if (!sdl::SaveBmp(picture, path.string())) {
    engine::Log::Write("picture: cannot write " + path.string());
    return {};
  }
  // Only the newest is kept: the stored choice names it.
  for (const fs::directory_entry& e : fs::directory_iterator(folder, error))
    if (e.path() != path && e.path().extension() == ".bmp") fs::remove(e.path(), error);
  return path.string();
}

}  // namespace platform::web

extern "C" EMSCRIPTEN_KEEPALIVE void lr_picked(const uint8_t* rgba, int width, int height) {
  if (platform::web::answering) platform::web::answering->answer(rgba, width, height);
}
