/*
 * Keeps textures by key and destroys the least recently used ones when an insert takes the total
 * past the budget. find and insert stamp an entry with the current frame, and eviction spares
 * entries with that stamp. The total can therefore stay above the budget while one frame uses more
 * than fits.
 */
#include "platform/sdl/TextureCache.h"

#include <algorithm>
#include <vector>

namespace platform::sdl {

TextureCache::Entry* TextureCache::find(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  it->second.lastUsed = frame_;
  return &it->second;
}

TextureCache::Entry* TextureCache::insert(const std::string& key, SDL_Texture* texture, int width, int height,
                                          bool opaque) {
  if (auto it = entries_.find(key); it != entries_.end()) {
    bytes_ -= it->second.bytes;
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    entries_.erase(it);
  }
  Entry e{texture, width, height, size_t(width) * size_t(height) * 4, frame_, opaque};
  bytes_ += e.bytes;
  // The new texture is counted by now but not yet in the map, so evict makes room for it and
  // cannot pick it.
  if (bytes_ > budget_) evict();
  return &(entries_[key] = e);
}

void TextureCache::evict() {
  std::vector<std::pair<uint64_t, const std::string*>> order;
  order.reserve(entries_.size());
  for (auto& [k, e] : entries_)
    if (e.lastUsed < frame_) order.emplace_back(e.lastUsed, &k);
  std::sort(order.begin(), order.end());
  // Down to three quarters of the budget, so eviction does not run every insert.
  std::vector<std::string> gone;
  size_t bytes = bytes_;
  for (auto& [used, key] : order) {
    if (bytes <= budget_ / 4 * 3) break;
    bytes -= entries_[*key].bytes;
    // Copies the key, because `order` points into map nodes that the next loop erases.
    gone.push_back(*key);
  }
  for (auto& k : gone) {
    auto it = entries_.find(k);
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    bytes_ -= it->second.bytes;
    entries_.erase(it);
  }
}

void TextureCache::clear() {
  for (auto& [k, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  entries_.clear();
  bytes_ = 0;
}

}  // namespace platform::sdl
