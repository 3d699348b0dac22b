#pragma once
// Memory for the engine's small, short-lived blocks: scene objects,
// components and sequence frames. A deal makes and drops thousands of them;
// taking them from per-size free lists instead of the general heap keeps that
// cheap. Blocks of up to kMaxBlock bytes come from 64 KiB chunks that the
// pool keeps for reuse (the pool holds at most what was in use at the peak);
// larger blocks, and every block under AddressSanitizer (so that it still
// sees use after free), go to the general heap.
//
// Each thread has its own lists; a block may be released on any thread.
// Release with the size it was taken with.
#include <cstddef>

namespace engine::BlockPool {

inline constexpr std::size_t kMaxBlock = 1024;

void* take(std::size_t size);
void give(void* block, std::size_t size) noexcept;

// Blocks handed out and not yet given back, on this thread (tests).
std::size_t blocksInUse();

}  // namespace engine::BlockPool
