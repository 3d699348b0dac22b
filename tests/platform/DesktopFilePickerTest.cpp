// The desktop's file dialog, played by a stand-in program on a PATH of the
// test's own: found by name, started without a shell, its answer taken as one
// path, a cancel or a second pick while one is open.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>

#include "platform/core/DesktopFilePicker.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a scratch folder whose bin folder is the whole search path, so a dialog program
// is found only once dialog() has written one there; pick() then starts it and waits for the
// answer.
class DesktopFilePickerTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dir_ / "bin"); }

  // A dialog program that records its arguments and answers with `body`.
  void dialog(const std::string& name, const std::string& body) {
    const fs::path p = dir_ / "bin" / name;
    // Quoting "$@" gives one line per argument, spaces included. The stream writes the path of
    // args in double quotes, which the shell reads as one word, and the temporary stream closes at
    // the semicolon, so the script is whole before it is made executable.
    std::ofstream(p) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << (dir_ / "args")
                     << "\n"
                     << body << "\n";
    fs::permissions(p, fs::perms::owner_all);
  }
  std::string pick(platform::DesktopFilePicker& picker, const std::string& title) {
    std::promise<std::string> answer;
    // The callback holds answer by reference, so this method must not return before the callback
    // has run; the blocking get() below sees to that.
    EXPECT_TRUE(
        picker.pickPicture(title, [&answer](std::string path) { answer.set_value(std::move(path)); }));
    auto future = answer.get_future();
    EXPECT_EQ(future.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    return future.get();
  }
  std::string searchPath() const { return (dir_ / "bin").string(); }

  ScratchFolder scratch_{"lr-picker"};
  // Refers into scratch_, which must therefore stay declared before it.
  const fs::path& dir_ = scratch_.path();
};

TEST_F(DesktopFilePickerTest, NoDialogProgramMeansNoPicker) {
  EXPECT_EQ(platform::DesktopFilePicker::Create(searchPath()), nullptr);
  EXPECT_EQ(platform::FindProgram("../bin/zenity", searchPath()), "");
}

TEST_F(DesktopFilePickerTest, TheAnswerIsOnePathAndTheTitleIsNeverRunAsAShellLine) {
  dialog("kdialog", "echo /home/asha/Pictures/me.png");
  auto picker = platform::DesktopFilePicker::Create(searchPath());
  ASSERT_NE(picker, nullptr);
  // A shell that expanded this title would run touch and leave the file ran behind, which is what
  // the check below looks for.
  const std::string title = "Select $(touch " + (dir_ / "ran").string() + ") `id` ; x";
  EXPECT_EQ(pick(*picker, title), "/home/asha/Pictures/me.png");
  EXPECT_FALSE(fs::exists(dir_ / "ran")) << "the title is one argument, not a command";
  std::ifstream args(dir_ / "args");
  std::string first, second;
  std::getline(args, first);
  std::getline(args, second);
  EXPECT_EQ(first, "--title");
  EXPECT_EQ(second, title);
}

TEST_F(DesktopFilePickerTest, ACancelOrAnAnswerOfManyLinesIsNoPath) {
  // A failing exit without output, a good exit with two lines, and an end by signal with no exit
  // code: each must come back as the empty string.
  const struct {
    const char* what;
    const char* body;
  } cases[] = {
      {"cancelled", "exit 1"}, {"two lines", "printf '/a.png\\n/b.png\\n'"}, {"killed", "kill -9 $$"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dialog("zenity", c.body);
    auto picker = platform::DesktopFilePicker::Create(searchPath());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(pick(*picker, "Pick"), "");
  }
}

TEST_F(DesktopFilePickerTest, ASecondPickWaitsForTheFirstAndClosingEndsAnOpenDialog) {
  dialog("zenity", "sleep 60; echo /late.png");
  auto picker = platform::DesktopFilePicker::Create(searchPath());
  ASSERT_NE(picker, nullptr);
  std::promise<std::string> first;
  ASSERT_TRUE(picker->pickPicture("Pick", [&first](std::string p) { first.set_value(std::move(p)); }));
  EXPECT_FALSE(picker->pickPicture("Pick", [](std::string) { ADD_FAILURE() << "a second dialog"; }));
  // Give the dialog a moment to start, then close the picker with it open.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const auto start = std::chrono::steady_clock::now();
  picker.reset();
  // The script sleeps for 60 seconds, so staying under 30 shows that closing ended the dialog and
  // did not wait it out.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
  EXPECT_EQ(first.get_future().get(), "") << "ended as cancelled";
}

}  // namespace
