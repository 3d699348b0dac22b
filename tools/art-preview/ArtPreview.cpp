// Paints contact sheets of the game's art and writes its sounds as WAV files,
// so that both can be looked at and listened to.
//
//   art_preview <out-dir> [faces|zoom|backs|scenery|avatars|interface|pieces|sounds|docs]...
//
// Without sheet names every sheet is written. "docs" writes the small sheets
// kept in docs/art (at most 1600 pixels wide).
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/art/Art.h"
#include "platform/audio/Synth.h"

namespace {

using platform::art::Bitmap;

// A canvas in memory that sprites and labels are painted onto in call order, later ones covering
// earlier ones. It owns its cairo surface and context, so copying is disabled: two copies would
// release the same objects twice.
class Sheet {
 public:
  Sheet(int width, int height, uint32_t background) : width_(width), height_(height) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr_ = cairo_create(surface_);
    // The background is 0xRRGGBB and its top byte is ignored, so the sheet is opaque. Cairo takes
    // channels from 0 to 1: in 0x0E4D46 the red byte 14 becomes 14 / 255, about 0.055.
    cairo_set_source_rgb(cr_, ((background >> 16) & 0xFF) / 255.0, ((background >> 8) & 0xFF) / 255.0,
                         (background & 0xFF) / 255.0);
    cairo_paint(cr_);
  }
  ~Sheet() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;

  // Paints sprite `name` at w × h pixels with its top-left corner at (x, y).
  void Put(const std::string& name, double x, double y, int w, int h) {
    Bitmap bmp;
    // A sprite that cannot be painted leaves a gap and a message, and the rest of the sheet is
    // still drawn.
    if (!platform::art::Paint(name, w, h, bmp)) {
      std::fprintf(stderr, "cannot paint %s\n", name.c_str());
      return;
    }
    // Wraps the bitmap's pixels without copying them, so bmp has to exist until the paint below is
    // done.
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bmp.pixels.data()), CAIRO_FORMAT_ARGB32, w, h, w * 4);
    cairo_set_source_surface(cr_, s, x, y);
    cairo_paint(cr_);
    cairo_surface_destroy(s);
  }

  // The y coordinate is the baseline of the text, not its top, so callers pass a point slightly
  // above the lower edge of a cell.
  void Label(const std::string& text, double x, double y, double size = 13) {
    cairo_select_font_face(cr_, "Noto Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, size);
    cairo_set_source_rgba(cr_, 1, 1, 1, 0.75);
    cairo_move_to(cr_, x, y);
    cairo_show_text(cr_, text.c_str());
  }

  // Writes the sheet, scaled down to at most maxWidth pixels when given.
  void Write(const std::string& path, int maxWidth = 0) const {
    // Sheets are only ever shrunk; one that is narrow enough already, or a maxWidth of 0, goes out
    // at full size. A face sheet at scale 1 is 13 * 136 + 10 = 1778 wide and 1025 high, so a limit
    // of 1600 gives a height of 922.
    if (maxWidth > 0 && width_ > maxWidth) {
      const double k = static_cast<double>(maxWidth) / width_;
      const int h = static_cast<int>(std::lround(height_ * k));
      cairo_surface_t* small = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, maxWidth, h);
      cairo_t* cr = cairo_create(small);
      // The scale must be set before the source, because cairo fixes a source's placement by the
      // transformation in force when it is set.
      cairo_scale(cr, k, k);
      cairo_set_source_surface(cr, surface_, 0, 0);
      // The filter belongs to the current source pattern, so it can be chosen only after the
      // source has been set.
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
      cairo_paint(cr);
      cairo_destroy(cr);
      cairo_surface_write_to_png(small, path.c_str());
      cairo_surface_destroy(small);
    } else {
      cairo_surface_write_to_png(surface_, path.c_str());
    }
    std::printf("wrote %s\n", path.c_str());
  }

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

constexpr uint32_t kFelt = 0x0E4D46;

void faceSheet(const std::string& dir, int set, double scale, const std::string& file, int maxWidth = 0) {
  const int cw = static_cast<int>(std::lround(126 * scale));
  const int ch = static_cast<int>(std::lround(193.3 * scale));
  const int gap = static_cast<int>(10 * scale);
  Sheet sheet(13 * (cw + gap) + gap, 5 * (ch + gap) + gap, kFelt);
  // Indices 0 to 51 fill four rows of 13; 52, the joker, lands alone in the first column of the
  // fifth row and leaves the rest of that row free.
  for (int i = 0; i < 53; ++i) {
    const int col = i % 13;
    const int row = i / 13;
    sheet.Put("face/" + std::to_string(set) + "/" + std::to_string(i), gap + col * (cw + gap),
              gap + row * (ch + gap), cw, ch);
  }
  // The row of the joker also shows the set's backs and a small size for legibility.
  for (int b = 0; b < 6; ++b)
    sheet.Put("back/" + std::to_string(b), gap + (b + 2) * (cw + gap), gap + 4 * (ch + gap), cw, ch);
  // Column 9 holds three small cards: two at half size side by side and one at a third of the size
  // beneath the first. At scale 1 they reach 96 + 4 + 64 = 164 pixels down, within the card height
  // of 193.
  sheet.Put("face/" + std::to_string(set) + "/38", gap + 9 * (cw + gap), gap + 4 * (ch + gap), cw / 2,
            ch / 2);
  sheet.Put("face/" + std::to_string(set) + "/49", gap + 9 * (cw + gap) + cw / 2 + 4, gap + 4 * (ch + gap),
            cw / 2, ch / 2);
  sheet.Put("face/" + std::to_string(set) + "/11", gap + 9 * (cw + gap), gap + 4 * (ch + gap) + ch / 2 + 4,
            cw / 3, ch / 3);
  sheet.Write(dir + "/" + file, maxWidth);
}

void zoomSheet(const std::string& dir) {
  // The courts and aces of every set, large.
  const int cw = 252;
  const int ch = 387;
  const int gap = 14;
  // Each suit takes 13 indices, with jack, queen, king and ace at offsets 9 to 12. The list has
  // these four for the first two suits, only jack to king for the last suit (48 to 50), none for
  // the third, and the joker at 52. Twelve entries fill the 6 by 2 grid.
  const int cards[] = {9, 10, 11, 12, 22, 23, 24, 25, 48, 49, 50, 52};
  for (int set = 0; set < 7; ++set) {
    Sheet sheet(6 * (cw + gap) + gap, 2 * (ch + gap) + gap, kFelt);
    for (int k = 0; k < 12; ++k) {
      sheet.Put("face/" + std::to_string(set) + "/" + std::to_string(cards[k]), gap + (k % 6) * (cw + gap),
                gap + (k / 6) * (ch + gap), cw, ch);
    }
    sheet.Write(dir + "/zoom-" + std::to_string(set) + ".png");
  }
}

void courtsSheet(const std::string& dir, const std::string& file, int maxWidth) {
  // Jack, queen, king of hearts and the ace of spades and joker of every set.
  const int cw = 126;
  const int ch = 193;
  const int gap = 10;
  // The sixth entry, 9, is the jack of the first suit. The number of entries must match the six
  // rows of the sheet and the loop bound below.
  const int cards[] = {35, 36, 37, 51, 52, 9};
  // One column per set and one row per card. The width is 7 * 136 + 10 = 962, so the limit of 1600
  // passed for the docs does not shrink it.
  Sheet sheet(7 * (cw + gap) + gap, 6 * (ch + gap) + gap, kFelt);
  for (int set = 0; set < 7; ++set) {
    for (int k = 0; k < 6; ++k) {
      sheet.Put("face/" + std::to_string(set) + "/" + std::to_string(cards[k]), gap + set * (cw + gap),
                gap + k * (ch + gap), cw, ch);
    }
  }
  sheet.Write(dir + "/" + file, maxWidth);
}

void backsSheet(const std::string& dir) {
  const int cw = 189;
  const int ch = 290;
  Sheet sheet(6 * (cw + 14) + 14, ch + 28, kFelt);
  for (int b = 0; b < 6; ++b) sheet.Put("back/" + std::to_string(b), 14 + b * (cw + 14), 14, cw, ch);
  sheet.Write(dir + "/backs.png");
}

void scenerySheet(const std::string& dir, const std::string& file, int maxWidth) {
  const int bw = 640;
  const int bh = 360;
  const int tw = 640;
  const int th = 350;
  // Two columns of five rows: the bare background on the left, the same background with its table
  // on the right.
  Sheet sheet(2 * (bw + 16) + 16, 5 * (bh + 16) + 16, 0x202020);
  for (int i = 0; i < 5; ++i) {
    sheet.Put("background/" + std::to_string(i), 16, 16 + i * (bh + 16), bw, bh);
    // Each table on its background, as the game shows it.
    sheet.Put("background/" + std::to_string(i), 32 + bw, 16 + i * (bh + 16), bw, bh);
    // Painted after the background so that it lies on top. The offset of 5 centres the 350-pixel
    // table in the 360-pixel row, and 640 by 350 nearly keeps the 1500 by 820 proportions used for
    // the full-size tables.
    sheet.Put("table/" + std::to_string(i), 32 + bw, 16 + i * (bh + 16) + 5, tw, th);
  }
  sheet.Write(dir + "/" + file, maxWidth);
}

void fullSizeScenery(const std::string& dir) {
  for (int i = 0; i < 5; ++i) {
    Sheet b(1920, 1080, 0);
    b.Put("background/" + std::to_string(i), 0, 0, 1920, 1080);
    b.Write(dir + "/background-" + std::to_string(i) + ".png");
    // The table gets a grey sheet instead of a background, which shows wherever the sprite is
    // transparent.
    Sheet t(1500, 820, 0x303030);
    t.Put("table/" + std::to_string(i), 0, 0, 1500, 820);
    t.Write(dir + "/table-" + std::to_string(i) + ".png");
  }
}

void avatarSheet(const std::string& dir, const std::string& file, int maxWidth) {
  const int size = 160;
  const int gap = 12;
  const int cols = 10;
  // Nine rows of ten hold the 82 avatars, with two in the last row. More than 90 would need
  // another row here, or the extra ones would fall outside the sheet.
  Sheet sheet(cols * (size + gap) + gap, 9 * (size + gap) + gap, kFelt);
  for (int i = 0; i < 82; ++i) {
    sheet.Put("avatar/" + std::to_string(i), gap + (i % cols) * (size + gap), gap + (i / cols) * (size + gap),
              size, size);
  }
  sheet.Write(dir + "/" + file, maxWidth);
}

void interfaceSheet(const std::string& dir, const std::string& file, int maxWidth) {
  std::vector<std::string> pieces;
  for (const auto& name : platform::art::KnownSprites()) {
    // rfind with position 0 matches only at the start of the name, so this tests for a prefix. The
    // families skipped here have sheets of their own; what is left is treated as interface.
    if (name.rfind("face/", 0) == 0 || name.rfind("back/", 0) == 0 || name.rfind("background/", 0) == 0 ||
        name.rfind("table/", 0) == 0 || name.rfind("avatar/", 0) == 0) {
      continue;
    }
    pieces.push_back(name);
  }
  const int cell = 250;
  const int cols = 6;
  // Rounds up so that a partly filled last row gets its space: 13 pieces in 6 columns give (13 +
  // 5) / 6 = 3 rows.
  const int rows = static_cast<int>((pieces.size() + cols - 1) / cols);
  Sheet sheet(cols * cell, rows * cell, 0x15403B);
  for (size_t i = 0; i < pieces.size(); ++i) {
    const auto size = platform::art::NativeSize(pieces[i]);
    // Shrinks a piece to fit 210 by 200 but does not enlarge it. A 420 by 100 piece gets min(1,
    // 0.5, 2) = 0.5 and is drawn at 210 by 50.
    const double k = std::min({1.0, 210.0 / size.width, 200.0 / static_cast<double>(size.height)});
    const int w = static_cast<int>(std::lround(size.width * k));
    const int h = static_cast<int>(std::lround(size.height * k));
    const int x = static_cast<int>(i % cols) * cell;
    const int y = static_cast<int>(i / cols) * cell;
    // Centres the piece in the cell less its lowest 24 pixels, which are kept for the label.
    sheet.Put(pieces[i], x + (cell - w) / 2, y + (cell - 24 - h) / 2, w, h);
    sheet.Label(pieces[i], x + 10, y + cell - 10);
  }
  sheet.Write(dir + "/" + file, maxWidth);
}

// Each interface piece alone at twice its native size (capped at 1200 pixels wide).
void pieceFiles(const std::string& dir) {
  for (const auto& name : platform::art::KnownSprites()) {
    if (name.rfind("face/", 0) == 0 || name.rfind("back/", 0) == 0 || name.rfind("background/", 0) == 0 ||
        name.rfind("table/", 0) == 0 || name.rfind("avatar/", 0) == 0) {
      continue;
    }
    const auto size = platform::art::NativeSize(name);
    // Doubles the piece unless that would exceed 1200 pixels in width: one 800 wide is scaled by
    // 1.5 instead.
    const double k = std::min(2.0, 1200.0 / size.width);
    const int w = static_cast<int>(std::lround(size.width * k));
    const int h = static_cast<int>(std::lround(size.height * k));
    Sheet sheet(w, h, 0x15403B);
    sheet.Put(name, 0, 0, w, h);
    std::string file = name;
    // A slash in a sprite name would be read as a directory in the path, so "app/icon" would
    // become "app-icon".
    for (char& ch : file) {
      if (ch == '/') ch = '-';
    }
    sheet.Write(dir + "/piece-" + file + ".png");
  }
}

// The five backgrounds with their tables in a row, the interface pieces below.
void tablesAndInterfaceSheet(const std::string& dir, const std::string& file) {
  std::vector<std::string> pieces;
  // The same choice of pieces as in interfaceSheet, except that "overlay" is left out too. The
  // prefix list stands in three functions, so a new sprite family has to be added to each of them.
  for (const auto& name : platform::art::KnownSprites()) {
    if (name.rfind("face/", 0) == 0 || name.rfind("back/", 0) == 0 || name.rfind("background/", 0) == 0 ||
        name.rfind("table/", 0) == 0 || name.rfind("avatar/", 0) == 0 || name == "overlay") {
      continue;
    }
    pieces.push_back(name);
  }
  const int width = 1600;
  const int thumbW = 310;
  const int thumbH = 174;
  const int cell = 160;
  const int cols = width / cell;
  const int rows = static_cast<int>((pieces.size() + cols - 1) / cols);
  // The width is already the 1600 pixels allowed for the docs, so the sheet is written without a
  // limit. The thumbnails take the top 194 pixels and the grid of pieces starts below them.
  Sheet sheet(width, thumbH + 20 + rows * cell, 0x15403B);
  for (int i = 0; i < 5; ++i) {
    // Five thumbnails at a step of 318 just fit: the last starts at 5 + 4 * 318 = 1277 and ends at
    // 1587.
    const int x = 5 + i * (thumbW + 8);
    sheet.Put("background/" + std::to_string(i), x, 8, thumbW, thumbH);
    // The table is inset by 8 pixels on each side and its height follows from the 1500 by 820
    // shape: 294 * 820 / 1500 is cut to 160.
    sheet.Put("table/" + std::to_string(i), x + 8, 12, thumbW - 16,
              static_cast<int>((thumbW - 16) * 820.0 / 1500));
  }
  for (size_t i = 0; i < pieces.size(); ++i) {
    const auto size = platform::art::NativeSize(pieces[i]);
    const double k = std::min({1.0, 140.0 / size.width, 130.0 / static_cast<double>(size.height)});
    const int w = static_cast<int>(std::lround(size.width * k));
    const int h = static_cast<int>(std::lround(size.height * k));
    const int x = static_cast<int>(i % cols) * cell;
    const int y = thumbH + 20 + static_cast<int>(i / cols) * cell;
    sheet.Put(pieces[i], x + (cell - w) / 2, y + (cell - 22 - h) / 2, w, h);
    sheet.Label(pieces[i], x + 8, y + cell - 8, 11);
  }
  sheet.Write(dir + "/" + file);
}

// Writes a mono 16-bit PCM file: a 44-byte header, then the samples. Numbers and samples go out in
// the machine's own byte order, and the format wants little-endian, so this relies on a
// little-endian host.
void writeWav(const std::string& path, const std::vector<int16_t>& samples, int rate) {
  std::ofstream out(path, std::ios::binary);
  const auto put32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto put16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const auto bytes = static_cast<uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out the first eight bytes of the file: 44 header bytes less 8 gives 36,
  // plus the sample data.
  put32(36 + bytes);
  out.write("WAVEfmt ", 8);
  put32(16);
  put16(1);
  put16(1);
  put32(static_cast<uint32_t>(rate));
  // Bytes per second: one channel of two-byte samples, so 44100 Hz gives 88200. The next two
  // fields, bytes per frame and bits per sample, must change along with it if the sample format
  // does.
  put32(static_cast<uint32_t>(rate * 2));
  put16(2);
  put16(16);
  out.write("data", 4);
  put32(bytes);
  out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

void sounds(const std::string& dir) {
  for (const auto& clip : platform::audio::ClipNames()) {
    const auto samples = platform::audio::Synthesize(clip, 44100);
    // The rate in the header must be the one the clip was synthesized at, or it plays at the wrong
    // speed and pitch.
    writeWav(dir + "/" + clip + ".wav", samples, 44100);
    std::printf("wrote %s/%s.wav (%.3f s)\n", dir.c_str(), clip.c_str(), samples.size() / 44100.0);
  }
}

}  // namespace

// The output directory must exist beforehand, since nothing here creates it. Unknown sheet names
// are ignored without a message.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: %s <out-dir> [faces|zoom|backs|scenery|avatars|interface|pieces|sounds|docs]...\n",
                 argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  // With only the directory given, the range is empty and so is the set, which want() takes as a
  // request for the ordinary sheets.
  std::set<std::string> wanted(argv + 2, argv + argc);
  const auto want = [&](const char* sheet) { return wanted.empty() || wanted.count(sheet) > 0; };
  if (want("faces")) {
    for (int set = 0; set < 7; ++set) faceSheet(dir, set, 1.0, "faces-" + std::to_string(set) + ".png");
  }
  if (want("zoom")) zoomSheet(dir);
  if (want("backs")) backsSheet(dir);
  if (want("scenery")) {
    scenerySheet(dir, "scenery.png", 0);
    fullSizeScenery(dir);
  }
  if (want("avatars")) avatarSheet(dir, "avatars.png", 0);
  if (want("interface")) interfaceSheet(dir, "interface.png", 0);
  // Asks the set directly instead of calling want(), so single pieces, like the docs sheets below,
  // are written only when named.
  if (wanted.count("pieces") > 0) pieceFiles(dir);
  if (want("sounds")) sounds(dir);
  if (wanted.count("docs") > 0) {
    faceSheet(dir, 0, 1.0, "card-faces-classic.png", 1600);
    courtsSheet(dir, "card-sets.png", 1600);
    // Uses the same file name as the full avatar sheet. If both are requested, this later one,
    // shrunk from 1732 to 1200 pixels, replaces it.
    avatarSheet(dir, "avatars.png", 1200);
    tablesAndInterfaceSheet(dir, "tables-and-interface.png");
  }
  return 0;
}
