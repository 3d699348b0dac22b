// The player's own picture through SDL_image: PNG, JPEG and BMP decoded, sizes
// read from the header before anything is decoded, a registered picture
// painted like any sprite, and a few dozen broken files fed to the whole pick
// path: each is shown or refused with the notice, never a crash.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "platform/sdl/PictureDecoder.h"
#include "platform/sdl/SpriteCache.h"
#include "progress/MediaSelector.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::sdl::PictureDecoder;
using platform::sdl::ReadDeclaredSize;

// An opaque RGBA picture whose pixels differ by place, so a shifted or flipped result shows up:
// pixel (1, 2) is 7, 18, 120, 255. At 32 × 24 the products reach 217 and 207, so no byte wraps
// round.
engine::Picture gradient(int w, int h) {
  engine::Picture p;
  p.width = w;
  p.height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.rgba.insert(p.rgba.end(), {uint8_t(x * 7), uint8_t(y * 9), 120, 255});
  return p;
}

std::vector<uint8_t> jpegOf(const engine::Picture& p, const fs::path& file) {
  // The surface borrows p's pixels rather than copying them, so p must outlive it; SDL_FreeSurface
  // leaves them alone. The pitch is four bytes per pixel, without row padding.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(p.rgba.data()), p.width, p.height,
                                                      32, p.width * 4, SDL_PIXELFORMAT_RGBA32);
  EXPECT_EQ(IMG_SaveJPG(s, file.c_str(), 90), 0) << IMG_GetError();
  SDL_FreeSurface(s);
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The CRC-32 that PNG uses, worked bit by bit without a table.
uint32_t crc32(const uint8_t* p, std::size_t n) {
  uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) {
    c ^= p[i];
    // 0u - (c & 1) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // mixed in only for a set bit, without a branch.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
  }
  return ~c;
}

// A PNG whose header declares w × h, with a correct header checksum.
std::vector<uint8_t> declaring(std::vector<uint8_t> png, uint32_t w, uint32_t h) {
  // The eight signature bytes, the chunk length and the chunk type put the width at byte 16 and
  // the height at 20, both big-endian: 100000 is written as 00 01 86 A0.
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = uint8_t(w >> (24 - 8 * i));
    png[20 + i] = uint8_t(h >> (24 - 8 * i));
  }
  // The checksum covers the four type bytes and the thirteen data bytes, 12 to 28, and is stored
  // right after them at 29. Left stale, it would let a decoder refuse the file for its checksum
  // instead of its size.
  const uint32_t crc = crc32(&png[12], 17);
  for (int i = 0; i < 4; ++i) png[29 + i] = uint8_t(crc >> (24 - 8 * i));
  return png;
}

// A JPEG whose frame header declares w × h.
std::vector<uint8_t> declaringJpeg(std::vector<uint8_t> jpeg, uint16_t w, uint16_t h) {
  // Looks for a baseline (C0) or progressive (C2) frame marker. After it come two length bytes and
  // one precision byte, then the height before the width, both big-endian. Without such a marker
  // the bytes are returned unchanged.
  for (std::size_t i = 2; i + 9 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
      jpeg[i + 5] = uint8_t(h >> 8);
      jpeg[i + 6] = uint8_t(h);
      jpeg[i + 7] = uint8_t(w >> 8);
      jpeg[i + 8] = uint8_t(w);
      break;
    }
  return jpeg;
}

// Gives each test the same 32 × 24 picture encoded as PNG, JPEG and BMP; the tests cut or alter
// copies of these bytes.
class PictureDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    png_ = decoder_.encodePng(gradient(32, 24));
    ASSERT_FALSE(png_.empty());
    jpeg_ = jpegOf(gradient(32, 24), dir_ / "base.jpg");
    ASSERT_GT(jpeg_.size(), 100u);
    engine::Picture see = gradient(32, 24);
    see.rgba[3] = 100;  // a see-through corner
    ASSERT_TRUE(platform::sdl::SaveBmp(see, (dir_ / "base.bmp").string()));
    std::ifstream in(dir_ / "base.bmp", std::ios::binary);
    bmp_.assign(std::istreambuf_iterator<char>(in), {});
  }

  // Must stay declared before dir_, which is bound to its path during construction.
  ScratchFolder scratch_{"lr-pictures"};
  const fs::path& dir_ = scratch_.path();
  PictureDecoder decoder_;
  std::vector<uint8_t> png_, jpeg_, bmp_;
};

// A BMP whose information header declares w × h.
std::vector<uint8_t> declaringBmp(std::vector<uint8_t> bmp, int32_t w, int32_t h) {
  // BMP stores its sizes little-endian, the width at byte 18 and the height at 22. The cast to
  // unsigned keeps the bit pattern of a negative height: -24 becomes E8 FF FF FF, which marks rows
  // stored top down.
  for (int i = 0; i < 4; ++i) {
    bmp[18 + i] = uint8_t(uint32_t(w) >> (8 * i));
    bmp[22 + i] = uint8_t(uint32_t(h) >> (8 * i));
  }
  return bmp;
}

TEST_F(PictureDecoderTest, PngJpegAndBmpDecodeToTheirSizeAndPngAndBmpKeepTheirPixels) {
  std::string error;
  const auto png = decoder_.decode(png_, 1000, &error);
  ASSERT_TRUE(png) << error;
  EXPECT_EQ(png->rgba, gradient(32, 24).rgba) << "a PNG comes back as it was written";
  // JPEG is lossy, so only the size is compared, not the pixels.
  const auto jpeg = decoder_.decode(jpeg_, 1000, &error);
  ASSERT_TRUE(jpeg) << error;
  EXPECT_EQ(jpeg->width, 32);
  EXPECT_EQ(jpeg->height, 24);
  const auto bmp = decoder_.decode(bmp_, 1000, &error);
  ASSERT_TRUE(bmp) << error;
  engine::Picture see = gradient(32, 24);
  see.rgba[3] = 100;
  EXPECT_EQ(bmp->rgba, see.rgba) << "a BMP comes back as it was written, its alpha too";
  // The limit counts pixels, not bytes: the picture has 768, so 1000 lets it through and 767 does
  // not.
  EXPECT_FALSE(decoder_.decode(png_, 32 * 24 - 1, &error)) << "one pixel over the limit";
  EXPECT_NE(error.find("more than"), std::string::npos) << error;
}

TEST_F(PictureDecoderTest, TheDeclaredSizeIsReadFromTheHeaderOrNotAtAll) {
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    int width, height;  // 0: none
  } cases[] = {
      {"png", png_, 32, 24},
      {"jpeg", jpeg_, 32, 24},
      {"png declaring 100000 x 100000", declaring(png_, 100000, 100000), 100000, 100000},
      {"jpeg declaring 65535 x 65535", declaringJpeg(jpeg_, 65535, 65535), 65535, 65535},
      {"bmp", bmp_, 32, 24},
      {"bmp stored top down", declaringBmp(bmp_, 32, -24), 32, 24},
      {"bmp declaring a zero width", declaringBmp(bmp_, 0, 24), 0, 0},
      {"bmp cut inside its header", std::vector<uint8_t>(bmp_.begin(), bmp_.begin() + 20), 0, 0},
      {"png cut inside its header", std::vector<uint8_t>(png_.begin(), png_.begin() + 20), 0, 0},
      {"jpeg cut before its frame", std::vector<uint8_t>(jpeg_.begin(), jpeg_.begin() + 6), 0, 0},
      {"png declaring a zero width", declaring(png_, 0, 24), 0, 0},
      {"text", {'h', 'e', 'l', 'l', 'o'}, 0, 0},
      {"nothing", {}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto size = ReadDeclaredSize(c.bytes);
    // A zero width in the table stands for no size at all, so a header declaring zero must give an
    // empty result, not a size of 0.
    EXPECT_EQ(size.has_value(), c.width > 0);
    if (size) {
      EXPECT_EQ(size->width, c.width);
      EXPECT_EQ(size->height, c.height);
    }
  }
}

TEST_F(PictureDecoderTest, ARegisteredPictureIsPaintedLikeAnySprite) {
  engine::Picture red;
  red.width = red.height = 2;
  for (int i = 0; i < 4; ++i) red.rgba.insert(red.rgba.end(), {255, 0, 0, 255});
  engine::SpriteRef sprite = engine::Pictures::Add(red);
  ASSERT_NE(sprite, nullptr);
  platform::art::Bitmap out;
  // Set to the opposite of what is expected, so the check below passes only if Paint writes it.
  bool standIn = true;
  platform::sdl::SpriteCache::Paint(sprite->name, 6, 6, out, &standIn);
  EXPECT_FALSE(standIn);
  ASSERT_EQ(out.pixels.size(), 36u);
  // Index 14 is column 2 of row 2 in a six-wide bitmap, away from the edges. The value is opaque
  // red with alpha in the top byte, unlike the R, G, B, A byte order of the picture.
  EXPECT_EQ(out.pixels[14], 0xFFFF0000u);
  engine::Pictures::Remove(sprite->name);
  platform::sdl::SpriteCache::Paint(sprite->name, 6, 6, out, &standIn);
  EXPECT_TRUE(standIn) << "a removed picture is a name like any unknown one";
}

// Broken files through the whole pick path under the real decoder.
TEST_F(PictureDecoderTest, BrokenFilesAreShownOrRefusedWithTheNoticeNeverACrash) {
  engine::Engine engine;
  // The store, data path, codec and notice handler are shared by the whole process, so they are
  // replaced here and put back at the end.
  auto previous = engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
  const std::string previousData = engine::Application::persistentDataPath();
  engine::Application::setPersistentDataPath((dir_ / "data").string());
  engine::PictureCodec::Set(std::make_shared<PictureDecoder>());
  int notices = 0;
  MediaSelector::failureNotice = [&notices] { ++notices; };
  auto* media = engine::GameObject::Create("Gallery")->AddComponent<MediaSelector>();

  struct Broken {
    std::string name;
    std::vector<uint8_t> bytes;
    bool mustFail;
  };
  std::vector<Broken> files;
  for (const auto* base : {&png_, &jpeg_, &bmp_}) {
    const std::string kind = base == &png_ ? "png" : base == &jpeg_ ? "jpeg" : "bmp";
    const std::size_t n = base->size();
    // A cut PNG must always be refused. A JPEG must be refused when cut below 40 bytes, and a BMP
    // below 54, the length of its two headers; for longer cuts either outcome is accepted.
    for (std::size_t cut : {std::size_t(0), std::size_t(1), std::size_t(3), std::size_t(9), std::size_t(21),
                            std::size_t(40), n / 4, n / 2, n - 20})
      files.push_back({kind + "-cut-" + std::to_string(cut),
                       std::vector<uint8_t>(base->begin(), base->begin() + long(cut)),
                       kind == "png" || cut < 40 || (kind == "bmp" && cut < 54)});
    // A fixed seed and wrapping 32-bit arithmetic give the same damaged files on each run, so a
    // failure can be repeated from its name.
    uint32_t seed = 12345;
    for (int k = 0; k < 10; ++k) {
      std::vector<uint8_t> flipped = *base;
      seed = seed * 1103515245u + 12345u;
      // Half the flips in the headers, half anywhere.
      const std::size_t at = k % 2 ? (seed >> 8) % n : 2 + (seed >> 8) % std::min<std::size_t>(n - 2, 120);
      // Flips a single bit; the file may still decode, so mustFail stays false.
      flipped[at] ^= uint8_t(1u << ((seed >> 4) % 8));
      files.push_back({kind + "-flip-" + std::to_string(at), flipped, false});
    }
  }
  files.push_back({"png-huge", declaring(png_, 100000, 100000), true});
  // 5000 × 5000 is 25 million pixels and 4000 × 4000 is 16 million; the two cases lie on either
  // side of the limit, the smaller one failing for want of pixel data.
  files.push_back({"png-over-the-limit", declaring(png_, 5000, 5000), true});
  files.push_back({"png-under-the-limit-but-no-data", declaring(png_, 4000, 4000), true});
  files.push_back({"jpeg-huge", declaringJpeg(jpeg_, 65535, 65535), true});
  files.push_back({"jpeg-over-the-limit", declaringJpeg(jpeg_, 6000, 5000), true});
  files.push_back({"bmp-over-the-limit", declaringBmp(bmp_, 6000, 5000), true});
  files.push_back({"bmp-under-the-limit-but-no-data", declaringBmp(bmp_, 4000, 4000), true});
  // Thirty bytes end one byte into the header's four-byte checksum.
  files.push_back({"png-header-only", std::vector<uint8_t>(png_.begin(), png_.begin() + 30), true});
  ASSERT_GE(files.size(), 60u);

  for (const Broken& f : files) {
    SCOPED_TRACE(f.name);
    const fs::path path = dir_ / (f.name + ".img");
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before the callback reads it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(f.bytes.data()), std::streamsize(f.bytes.size()));
    // Reset for each file, or a picture shown earlier would make a refused one look shown.
    engine::Settings::SetInt("DP", 1);
    const int before = notices;
    media->MediaPickCallback(path.string());
    const bool shown = engine::Settings::GetInt("DP") == 4;
    // A file that is neither shown nor announced fails here, and so does one that is shown along
    // with a notice.
    EXPECT_NE(shown, notices == before + 1) << "shown, or refused with the notice";
    if (f.mustFail) {
      EXPECT_FALSE(shown);
    }
  }

  // The handler holds a reference to the local counter, so it must be cleared before this function
  // returns.
  MediaSelector::failureNotice = nullptr;
  MediaSelector::Forget();
  engine::PictureCodec::Set(nullptr);
  engine::Application::setPersistentDataPath(previousData);
  engine::Settings::SetStore(previous);
}

}  // namespace
