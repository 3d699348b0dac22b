#include <gtest/gtest.h>

#include "engine/Log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // As in the game: log lines still reach listeners (tests capture them), the
  // console stays quiet.
  engine::Log::SetEnabled(false);
  return RUN_ALL_TESTS();
}
