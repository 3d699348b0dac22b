/*
 * Turns PNG, JPEG and BMP bytes into RGBA pictures, and pictures into PNG bytes or a BMP file.
 * decode first takes size and format from the header through ReadDeclaredSize, so an oversized
 * picture is refused before SDL_image decodes it; the result is then converted to RGBA and copied
 * out by rows. Saving goes through a surface that borrows the picture's memory, and encodePng
 * collects the output in a Sink behind a custom SDL stream.
 */
#include "platform/sdl/PictureDecoder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace platform::sdl {
namespace {

constexpr uint8_t kPngMagic[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// PNG and JPEG store numbers high byte first, BMP low byte first. Bytes are widened to unsigned
// before the shift, so a high top byte does not run into a sign bit.
uint32_t be32(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
uint16_t be16(const uint8_t* p) { return uint16_t(p[0] << 8 | p[1]); }
int32_t le32(const uint8_t* p) {
  return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

void say(std::string* error, std::string what) {
  if (error) *error = std::move(what);
}

// A growing memory buffer as an SDL stream, for IMG_SavePNG_RW.
struct Sink {
  std::vector<uint8_t> bytes;
};
size_t sinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  auto* sink = static_cast<Sink*>(rw->hidden.unknown.data1);
  const auto* p = static_cast<const uint8_t*>(data);
  sink->bytes.insert(sink->bytes.end(), p, p + size * count);
  // SDL expects the number of items written, not bytes; a smaller number would mean failure.
  return count;
}
Sint64 sinkSize(SDL_RWops* rw) { return Sint64(static_cast<Sink*>(rw->hidden.unknown.data1)->bytes.size()); }
Sint64 sinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  // Only "where am I" (the end) is asked while writing.
  return offset == 0 && whence != RW_SEEK_SET ? sinkSize(rw) : -1;
}
size_t sinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
// Frees only the stream. The bytes belong to the Sink in encodePng and outlive the close.
int sinkClose(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

// A surface over the picture's own pixels (null when it is not valid).
SDL_Surface* surfaceOf(const engine::Picture& picture) {
  if (!picture.valid()) return nullptr;
  // The surface does not own the pixels: picture must outlive it, and freeing it leaves them
  // alone. The cast is needed because SDL takes a non-const pointer.
  return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.rgba.data()), picture.width,
                                            picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
}

}  // namespace

std::optional<DeclaredSize> ReadDeclaredSize(const std::vector<uint8_t>& b) {
  // 24 bytes cover the signature (8), chunk length (4), "IHDR" (4), then width at 16 and height at
  // 20.
  if (b.size() >= 24 && std::memcmp(b.data(), kPngMagic, 8) == 0 && std::memcmp(&b[12], "IHDR", 4) == 0) {
    const uint32_t w = be32(&b[16]), h = be32(&b[20]);
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return std::nullopt;
    return DeclaredSize{int(w), int(h), "PNG"};
  }
  // A BMP with an information header of 40 bytes or more; a negative height
  // stores the rows top down.
  if (b.size() >= 26 && b[0] == 'B' && b[1] == 'M') {
    const int32_t header = le32(&b[14]), w = le32(&b[18]), h = le32(&b[22]);
    // INT32_MIN has no positive counterpart in 32 bits, so it is refused before the negation
    // below; a height of -480 becomes 480.
    if (header < 40 || w <= 0 || h == 0 || h == INT32_MIN) return std::nullopt;
    return DeclaredSize{w, h < 0 ? -h : h, "BMP"};
  }
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
  // Walk the JPEG markers up to the first frame header (SOF0..SOF15 but
  // DHT, JPG and DAC, which share the range).
  std::size_t i = 2;
  // Four bytes are needed for the marker and its length.
  while (i + 4 <= b.size()) {
    if (b[i] != 0xFF) return std::nullopt;
    const uint8_t marker = b[i + 1];
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    // These markers stand alone, with no length field to skip.
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
      i += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // no frame before the data
    const uint16_t length = be16(&b[i + 2]);
    if (length < 2) return std::nullopt;
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // The frame header holds length (2), precision (1), height (2) and width (2), hence 7, or 9
      // with the marker. Height comes before width.
      if (length < 7 || i + 9 > b.size()) return std::nullopt;
      const int h = be16(&b[i + 5]), w = be16(&b[i + 7]);
      if (w == 0 || h == 0) return std::nullopt;
      return DeclaredSize{w, h, "JPG"};
    }
    // The length counts its own two bytes but not the marker's: a length of 16 moves on by 18. As
    // it is at least 2, the walk always advances.
    i += 2 + std::size_t(length);
  }
  return std::nullopt;
}

std::optional<engine::Picture> PictureDecoder::decode(const std::vector<uint8_t>& bytes,
                                                      std::size_t maxPixels, std::string* error) const {
  const std::optional<DeclaredSize> declared = ReadDeclaredSize(bytes);
  if (!declared) {
    say(error, "not a PNG, JPEG or BMP picture");
    return std::nullopt;
  }
  // Multiplied in 64 bits, since 65535 x 65535 would overflow an int.
  if (uint64_t(declared->width) * uint64_t(declared->height) > maxPixels) {
    say(error, "the picture is " + std::to_string(declared->width) + " x " +
                   std::to_string(declared->height) + " pixels: more than " + std::to_string(maxPixels));
    return std::nullopt;
  }
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!in) {
    say(error, SDL_GetError());
    return std::nullopt;
  }
  // The 1 makes SDL_image close the stream, on failure too.
  SDL_Surface* decoded = IMG_LoadTyped_RW(in, 1, declared->type);
  if (!decoded) {
    say(error, std::string("cannot decode the picture: ") + IMG_GetError());
    return std::nullopt;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  if (!rgba) {
    say(error, std::string("cannot convert the picture: ") + SDL_GetError());
    return std::nullopt;
  }
  engine::Picture picture;
  // Checked again on the real surface, whose size need not match the header. If it fails, nothing
  // is copied and the valid() test below reports it.
  if (uint64_t(rgba->w) * uint64_t(rgba->h) <= maxPixels && rgba->w > 0 && rgba->h > 0) {
    picture.width = rgba->w;
    picture.height = rgba->h;
    picture.rgba.resize(std::size_t(rgba->w) * std::size_t(rgba->h) * 4);
    SDL_LockSurface(rgba);
    // Rows are copied singly because pitch may include padding that the packed picture does not
    // have.
    for (int y = 0; y < rgba->h; ++y)
      std::memcpy(&picture.rgba[std::size_t(y) * std::size_t(rgba->w) * 4],
                  static_cast<const uint8_t*>(rgba->pixels) + std::size_t(y) * std::size_t(rgba->pitch),
                  std::size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
  }
  SDL_FreeSurface(rgba);
  if (!picture.valid()) {
    say(error, "the decoded picture is larger than its header says");
    return std::nullopt;
  }
  return picture;
}

bool SaveBmp(const engine::Picture& picture, const std::string& path) {
  SDL_Surface* surface = surfaceOf(picture);
  if (!surface) return false;
  const bool saved = SDL_SaveBMP(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return saved;
}

std::vector<uint8_t> PictureDecoder::encodePng(const engine::Picture& picture) const {
  SDL_Surface* surface = surfaceOf(picture);
  if (!surface) return {};
  Sink sink;
  SDL_RWops* out = SDL_AllocRW();
  if (!out) {
    SDL_FreeSurface(surface);
    return {};
  }
  out->type = SDL_RWOPS_UNKNOWN;
  out->hidden.unknown.data1 = &sink;
  out->size = sinkSize;
  out->seek = sinkSeek;
  out->read = sinkRead;
  out->write = sinkWrite;
  out->close = sinkClose;
  // The 1 closes the stream through sinkClose, so out must not be freed or used afterwards.
  const int status = IMG_SavePNG_RW(surface, out, 1);
  SDL_FreeSurface(surface);
  if (status != 0) return {};
  return std::move(sink.bytes);
}

}  // namespace platform::sdl
