// Writes the game's icon for the desktop: PNGs at the menu's standard sizes and
// a scalable SVG, all from the one painter of the sprite "app/icon".
//
//   app_icons <out-dir>    writes <out-dir>/<size>/lanternrook.png and
//                          <out-dir>/scalable/lanternrook.svg
#include <cairo-svg.h>
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/art/Art.h"
#include "platform/art/Painters.h"

namespace {

constexpr int kSizes[] = {48, 64, 128, 256};

// Returns false if the sprite cannot be painted or the file cannot be written.
bool writePng(const std::filesystem::path& path, int size) {
  platform::art::Bitmap bitmap;
  if (!platform::art::Paint("app/icon", size, size, bitmap)) return false;
  // The surface borrows the bitmap's pixels without copying them, so the bitmap must outlive it.
  // Rows are tightly packed at four bytes per pixel.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, size, size, size * 4);
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  return status == CAIRO_STATUS_SUCCESS;
}

bool writeSvg(const std::filesystem::path& path) {
  const platform::art::Size size = platform::art::NativeSize("app/icon");
  cairo_surface_t* surface = cairo_svg_surface_create(path.c_str(), size.width, size.height);
  cairo_t* cr = cairo_create(surface);
  // Draws straight onto the SVG surface instead of going through a bitmap, which keeps the shapes
  // scalable.
  platform::art::PaintAppIcon({cr, size.width, size.height, int(size.width), int(size.height)});
  cairo_destroy(cr);
  // Finishing writes out the rest of the file, so the status is read only afterwards; read
  // earlier, it would miss errors from that last step.
  cairo_surface_finish(surface);
  const cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  return status == CAIRO_STATUS_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: app_icons OUT-DIR\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  // Takes the directory errors so that they do not throw. A directory that could not be made shows
  // up as a failed write just after, which ends the run with 1 and leaves icons already written in
  // place.
  std::error_code ec;
  for (const int size : kSizes) {
    const std::filesystem::path dir = out / std::to_string(size);
    std::filesystem::create_directories(dir, ec);
    if (!writePng(dir / "lanternrook.png", size)) {
      std::fprintf(stderr, "app_icons: cannot write %s\n", (dir / "lanternrook.png").c_str());
      return 1;
    }
  }
  std::filesystem::create_directories(out / "scalable", ec);
  if (!writeSvg(out / "scalable" / "lanternrook.svg")) {
    std::fprintf(stderr, "app_icons: cannot write %s\n", (out / "scalable" / "lanternrook.svg").c_str());
    return 1;
  }
  return 0;
}
