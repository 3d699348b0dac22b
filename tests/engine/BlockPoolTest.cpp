// The engine's block pool: what scene objects, components and sequence
// frames take they give back, and a block given back serves the next one of
// its size.
#include <gtest/gtest.h>

#include "engine/BlockPool.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Sequence.h"

using namespace engine;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;  // AddressSanitizer sees every block on the heap
#else
constexpr bool kPooled = true;
#endif

class Holder : public Component {
 public:
  Sequence Wait() { co_await WaitForSeconds(0.5f); }
};

TEST(BlockPool, ObjectsComponentsAndSequencesGiveTheirBlocksBack) {
  if (!kPooled) GTEST_SKIP();
  Engine engine;
  const std::size_t before = BlockPool::blocksInUse();
  GameObject* tmpl = GameObject::CreateTemplate("T");
  tmpl->AddComponent<Holder>();
  GameObject::Create("Child", tmpl)->AddComponent<Holder>();
  GameObject* clone = GameObject::Instantiate(*tmpl);
  clone->GetComponent<Holder>()->StartSequence(clone->GetComponent<Holder>()->Wait());
  EXPECT_GT(BlockPool::blocksInUse(), before);
  GameObject::Destroy(clone);  // with its sequence still waiting
  GameObject::Destroy(tmpl);
  engine.frame(0.01);
  EXPECT_EQ(BlockPool::blocksInUse(), before);
}

TEST(BlockPool, AGivenBlockServesTheNextOfItsSizeAndLargeOnesPassThrough) {
  if (!kPooled) GTEST_SKIP();
  void* a = BlockPool::take(40);
  BlockPool::give(a, 40);
  void* b = BlockPool::take(48);  // the same 16-byte class
  EXPECT_EQ(a, b);
  BlockPool::give(b, 48);
  const std::size_t before = BlockPool::blocksInUse();
  void* big = BlockPool::take(BlockPool::kMaxBlock + 1);
  EXPECT_EQ(BlockPool::blocksInUse(), before);
  BlockPool::give(big, BlockPool::kMaxBlock + 1);
}

}  // namespace
