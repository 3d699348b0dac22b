#include <gtest/gtest.h>

#include <thread>

#include "engine/Log.h"

namespace {

TEST(Log, ListenersReceiveEveryLineEvenWithTheConsoleOff) {
  const bool was = engine::Log::Enabled();
  engine::Log::SetEnabled(false);
  engine::LogCapture capture;
  engine::Log::Write("first");
  engine::Log::Write("second");
  engine::Log::SetEnabled(was);
  EXPECT_EQ(capture.lines(), (std::vector<std::string>{"first", "second"}));
}

// The log takes no lock: a line written on another thread could tear the
// listeners' state. Debug builds stop at once and say what to do instead.
TEST(LogDeathTest, AnotherThreadIsStoppedInDebugBuilds) {
#ifdef NDEBUG
  GTEST_SKIP() << "the thread check is made in debug builds";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(std::thread([] { engine::Log::Write("from a worker"); }).join(),
               "engine::Log used from a thread other than the main thread");
#endif
}

}  // namespace
