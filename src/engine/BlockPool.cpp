/*
 * Hands out small memory blocks from per-thread free lists, one list for each 16-byte size class,
 * and cuts new blocks from a chunk with a moving cursor when a list is empty. Both take and give
 * work out the list from the size, so a block must come back with a size of the same class.
 */
#include "engine/BlockPool.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define LR_BLOCK_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LR_BLOCK_POOL_OFF 1
#endif
#endif

namespace engine::BlockPool {

#ifdef LR_BLOCK_POOL_OFF

void* take(std::size_t size) { return ::operator new(size); }
void give(void* block, std::size_t size) noexcept {
  if (block) ::operator delete(block, size);
}
std::size_t blocksInUse() { return 0; }

#else

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = kMaxBlock / kGrain;
constexpr std::size_t kChunk = 64 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

struct Lists {
  std::array<FreeBlock*, kClasses> free{};
  std::byte* cursor = nullptr;
  std::size_t left = 0;
  std::size_t inUse = 0;
};

// Never freed, nor are its chunks: a block may still be given back while
// static objects are destroyed at exit, after the thread's own objects.
Lists& lists() {
  thread_local Lists* l = new Lists;
  return *l;
}

// Rounds up to whole grains and counts from zero: 16 bytes give class 0, 17 give (17 + 15) / 16 -
// 1 = 1, and 1024 give 63, the last list. A size of 0 would wrap around, so callers turn it into 1
// first.
std::size_t classOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* take(std::size_t size) {
  if (size == 0) size = 1;
  if (size > kMaxBlock) return ::operator new(size);
  Lists& l = lists();
  ++l.inUse;
  const std::size_t c = classOf(size);
  if (FreeBlock* b = l.free[c]) {
    l.free[c] = b->next;
    return b;
  }
  const std::size_t bytes = (c + 1) * kGrain;
  if (l.left < bytes) {
    l.cursor = static_cast<std::byte*>(::operator new(kChunk));
    l.left = kChunk;
  }
  void* p = l.cursor;
  l.cursor += bytes;
  l.left -= bytes;
  return p;
}

void give(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size == 0) size = 1;
  if (size > kMaxBlock) {
    ::operator delete(block, size);
    return;
  }
  Lists& l = lists();
  --l.inUse;
  const std::size_t c = classOf(size);
  auto* b = static_cast<FreeBlock*>(block);
  // The link lives in the freed block itself, which has room for it because the smallest class is
  // 16 bytes.
  b->next = l.free[c];
  l.free[c] = b;
}

std::size_t blocksInUse() { return lists().inUse; }

#endif

}  // namespace engine::BlockPool
