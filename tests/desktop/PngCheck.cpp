// Exits 0 when the PNG given holds a picture: at least 64 distinct colours
// and no single colour covering more than 90 % of it.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <unordered_map>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: png_check FILE.png\n");
    return 2;
  }
  SDL_Surface* loaded = IMG_Load(argv[1]);
  if (!loaded) {
    std::fprintf(stderr, "png_check: cannot read %s: %s\n", argv[1], IMG_GetError());
    return 1;
  }
  // One fixed 32-bit format lets the loop below read each pixel as a single Uint32, whatever the
  // file's own format. Alpha is part of that value, so two pixels that differ only in alpha count
  // as two colours.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  std::unordered_map<Uint32, long> counts;
  const long total = long(s->w) * s->h;
  for (int y = 0; y < s->h; ++y) {
    // The pitch is in bytes and may exceed four times the width, so the row offset is applied to a
    // byte pointer before the cast.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) ++counts[row[x]];
  }
  long most = 0;
  for (auto& [colour, n] : counts)
    if (n > most) most = n;
  std::printf("%s: %dx%d, %zu colours, the most common covers %.1f %%\n", argv[1], s->w, s->h, counts.size(),
              100.0 * double(most) / double(total));
  SDL_FreeSurface(s);
  // The 90 % limit is compared in whole numbers: of 10000 pixels, 9000 of one colour still pass
  // (90000 <= 90000) and 9001 do not.
  return counts.size() >= 64 && most * 10 <= total * 9 ? 0 : 1;
}
