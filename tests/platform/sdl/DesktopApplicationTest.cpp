/*
 * Checks how the desktop application hands web addresses to an external opener program and how it
 * passes on a quit request. Small shell scripts in a temporary directory stand in for the opener:
 * one writes down its arguments, others just exit with a chosen status. The opener runs as a
 * separate process, so the tests poll for its effects with a time limit. Failure reports come
 * through the main-thread dispatcher, which the test has to run itself.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/Dispatcher.h"
#include "platform/sdl/DesktopApplication.h"

namespace {

using platform::sdl::DesktopApplication;

TEST(DesktopApplicationTest, OnlyWebAddressesAreOpened) {
  struct Case {
    const char* url;
    bool ok;
  };
  // The accepted cases show that http and https count in either letter case. The refused ones lack
  // a host, use another scheme or none, contain a space or line break, or have something before
  // the scheme.
  const Case cases[] = {
      {"https://play.example.com/store/apps/details?id=com.lanternrook.game", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM/", true},
      {"https://", false},
      {"ftp://example.com/file", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--help", false},
      {"-https://example.com", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(DesktopApplication::IsOpenableUrl(c.url), c.ok) << c.url;
}

TEST(DesktopApplicationTest, AddressReachesTheOpenerAsOneArgumentWithoutAShell) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // files.
  const auto dir = std::filesystem::temp_directory_path() / ("lr-open-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const auto script = dir / "opener.sh";
  const auto record = dir / "args.txt";
  {
    std::ofstream s(script);
    // The script writes the argument count and the first argument to a .part file and then renames
    // it. The loop below waits for the final name, so it cannot read a half-written record.
    s << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << record.string() << ".part' && mv '"
      << record.string() << ".part' '" << record.string() << "'\n";
  }
  chmod(script.c_str(), 0755);

  DesktopApplication app(nullptr);
  app.opener = script.string();
  // A shell would act on the $( ), the semicolon, the ampersand and the backticks. The expected
  // record is the count 1 and then this text unchanged.
  const std::string url = "https://example.com/?q=$(touch%20pwned);rm&x=`id`";
  app.openURL(url, {});
  app.openURL("file:///etc/passwd", {});  // refused: never reaches the opener
  // The opener runs in its own process; give it a bounded while to finish.
  for (int i = 0; i < 200 && !std::filesystem::exists(record); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(record);
  std::stringstream got;
  // If the opener never ran, nothing is read and the comparison below fails on an empty string.
  got << in.rdbuf();
  EXPECT_EQ(got.str(), "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
  std::filesystem::remove_all(dir);
}

TEST(DesktopApplicationTest, AnAddressThatCannotBeOpenedIsReportedOnTheMainThread) {
  const auto dir = std::filesystem::temp_directory_path() / ("lr-open-fail-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  auto opener = [&dir](const char* name, int exitStatus) {
    const auto path = dir / name;
    // The temporary stream is closed at the end of this statement, so the script is complete, and
    // no longer open for writing, before it is run.
    std::ofstream(path) << "#!/bin/sh\nexit " << exitStatus << "\n";
    chmod(path.c_str(), 0755);
    return path.string();
  };
  struct Case {
    const char* name;
    std::string opener;
    const char* url;
    bool failed;
  };
  // The refused address is paired with an opener that would succeed, so its failure can come only
  // from the check of the address.
  const Case cases[] = {
      {"opened", opener("ok.sh", 0), "https://example.com/", false},
      {"no browser: the opener fails", opener("fail.sh", 3), "https://example.com/", true},
      {"no opener", (dir / "missing").string(), "https://example.com/", true},
      {"refused address", opener("ok2.sh", 0), "file:///etc/passwd", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears reports still queued from the case before, which would otherwise run during this one.
    engine::MainThreadDispatcher::RunPending();
    DesktopApplication app(nullptr);
    app.opener = c.opener;
    std::thread::id reportedOn;
    int reports = 0;
    app.openURL(c.url, [&] {
      ++reports;
      reportedOn = std::this_thread::get_id();
    });
    // The opener's exit is waited for in the background; give it a bounded
    // while.
    for (int i = 0; i < 50; ++i) {
      engine::MainThreadDispatcher::RunPending();
      if (reports) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(reports, c.failed ? 1 : 0);
    if (reports) {
      EXPECT_EQ(reportedOn, std::this_thread::get_id());
    }
  }
  std::filesystem::remove_all(dir);
}

// The count is checked straight after the call, so quit() must run the host's function before it
// returns.
TEST(DesktopApplicationTest, QuitReachesTheHost) {
  int quits = 0;
  DesktopApplication app([&] { ++quits; });
  app.quit();
  EXPECT_EQ(quits, 1);
}

}  // namespace
