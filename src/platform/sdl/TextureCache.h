#pragma once
// Textures by key, with a byte budget: when an insert passes it, the textures
// used longest ago go first (never one used in the current frame).
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace platform::sdl {

class TextureCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    size_t bytes = 0;
    uint64_t lastUsed = 0;
    bool opaque = false;  // every pixel fully covers what is under it
  };

  explicit TextureCache(size_t byteBudget) : budget_(byteBudget) {}
  ~TextureCache() { clear(); }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The entry for `key`, marked as used in this frame; nullptr when absent.
  Entry* find(const std::string& key);
  bool contains(const std::string& key) const { return entries_.count(key) > 0; }
  // Takes ownership of `texture` (replacing any entry under `key`).
  Entry* insert(const std::string& key, SDL_Texture* texture, int width, int height, bool opaque = false);
  void nextFrame() { ++frame_; }
  void clear();

  size_t size() const { return entries_.size(); }
  size_t bytes() const { return bytes_; }
  uint64_t frame() const { return frame_; }

 private:
  void evict();

  size_t budget_;
  size_t bytes_ = 0;
  uint64_t frame_ = 1;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace platform::sdl
