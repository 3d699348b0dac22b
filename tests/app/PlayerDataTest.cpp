// A settings write that fails reaches the player of the window as a toast.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/PlayerData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "shell/LocalizationManager.h"

namespace {

// Counts the captured lines that begin with the prefix: rfind from position 0 can match only at
// the start, so a toast mentioned later in a line adds nothing.
int toasts(const engine::LogCapture& log) {
  int n = 0;
  for (const std::string& line : log.lines()) n += line.rfind("Toast: ", 0) == 0;
  return n;
}

TEST(WriteFailureToasts, AFailedWriteShowsOneToastForABurstOfFailures) {
  engine::Engine engine;
  // The handler outlives this test, so the one in place is kept to be put back at the end.
  auto previous = engine::Settings::SetWriteFailureHandler(nullptr);
  ShowWriteFailuresAsToasts();
  engine::LogCapture log;

  // The count may already be above zero, so the check below is on the difference: two reports, two
  // more.
  const int64_t before = engine::Settings::WriteFailures();
  engine::Settings::ReportWriteFailure("Settings store /x: could not store \"coin\" (disk full)");
  engine::Settings::ReportWriteFailure("Settings store /x: could not store \"games_won\" (disk full)");
  EXPECT_EQ(engine::Settings::WriteFailures(), before + 2);
  EXPECT_EQ(toasts(log), 1) << "one toast says it for the whole deal";
  EXPECT_TRUE(log.contains("Toast: " + LocalizationManager::Text("save_failed")));
  EXPECT_TRUE(log.contains("Settings store /x: could not store \"coin\" (disk full)"))
      << "and the log has each";

  engine::Settings::SetWriteFailureHandler(std::move(previous));
}

}  // namespace
