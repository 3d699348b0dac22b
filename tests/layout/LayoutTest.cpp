// Checks the shape of src/: every folder with code has a README, each folder
// includes only its own layer and lower ones, the folders form no cycle, and
// the other include rules hold. A breach is reported with its file and line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "layers/Layers.h"

namespace fs = std::filesystem;

namespace {

// LR_SOURCE_DIR wins if it is set and not empty. Otherwise three steps up from
// tests/layout/LayoutTest.cpp lead to the checkout; if the compiler was given a relative path, the
// result is relative to the working directory.
fs::path checkoutDir() {
  if (const char* dir = std::getenv("LR_SOURCE_DIR"); dir != nullptr && *dir != '\0') return dir;
  return fs::path(__FILE__).parent_path().parent_path().parent_path();
}

// Looks for the README in the very folder that holds a source file, so one in a parent folder
// doesn't count. The set lists a folder once however many sources it has, and sorts the result.
std::vector<std::string> foldersWithoutReadme(const fs::path& srcRoot) {
  std::set<std::string> missing;
  for (const auto& file : layers::sourceFilesUnder(srcRoot)) {
    const fs::path dir = file.parent_path();
    if (!fs::is_regular_file(dir / "README.md")) {
      // For example, <srcRoot>/shell/menu becomes "src/shell/menu/", with forward slashes on every
      // platform.
      missing.insert("src/" + dir.lexically_relative(srcRoot).generic_string() + "/");
    }
  }
  return {missing.begin(), missing.end()};
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += "  " + l + "\n";
  return s;
}

// ASSERT macros need a function that returns void, so a missing folder is recorded with
// ADD_FAILURE and the path is returned anyway. The caller goes on, but its test has already
// failed.
fs::path projectSrc() {
  const fs::path src = checkoutDir() / "src";
  if (!fs::is_directory(src)) {
    ADD_FAILURE() << src << " not found: run through ctest, or set LR_SOURCE_DIR to the checkout";
  }
  return src;
}

TEST(Layout, EveryFolderWithSourcesHasReadme) {
  const fs::path src = projectSrc();
  // Without this check an empty scan would find no folder lacking a README, and the test would
  // pass without having looked at anything.
  ASSERT_FALSE(layers::sourceFilesUnder(src).empty()) << "no source files under " << src;
  const auto missing = foldersWithoutReadme(src);
  EXPECT_TRUE(missing.empty()) << "add a README.md (what lives here, what it may include) to:\n"
                               << joinLines(missing);
}

// The parameter is the name of one include rule, so each rule passes or fails as a test of its
// own.
class LayerIncludes : public ::testing::TestWithParam<std::string> {};

TEST_P(LayerIncludes, IncludeOnlyWhatTheLayerAllows) {
  std::vector<std::string> bad;
  // Every instance scans the whole tree again and keeps the breaches of its own rule. A breach
  // shows up here only if its rule equals one of the names from ruleNames().
  for (const auto& b : layers::scan(projectSrc()).breaches) {
    if (b.rule == GetParam()) bad.push_back(b.text());
  }
  EXPECT_TRUE(bad.empty()) << GetParam() << " is broken; move the code or the include:\n" << joinLines(bad);
}

// The rule name becomes part of the test name, so googletest needs it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Layout, LayerIncludes, ::testing::ValuesIn(layers::ruleNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(Layout, FoldersFormNoCycle) {
  std::vector<std::string> cycles;
  for (const auto& c : layers::scan(projectSrc()).cycles) {
    std::string path;
    // Joins the folders with arrows, with no arrow before the first: "shell -> table -> shell".
    for (const auto& f : c.path) path += (path.empty() ? "" : " -> ") + f;
    cycles.push_back(path);
  }
  EXPECT_TRUE(cycles.empty()) << "these folders include each other:\n" << joinLines(cycles);
}

// The checks above pass vacuously if the scanner misses includes: these trees
// hold breaches of each kind next to includes that are allowed.
class LayoutCheckerOnFixtureTree : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's trees.
    // Removing the folder first clears what an earlier process with the same id may have left
    // behind.
    root_ = fs::path(::testing::TempDir()) / ("lr_layout_" + std::to_string(::getpid()));
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Files under src/, written as given.
  using Files = std::vector<std::pair<std::string, std::string>>;
  // Creates the parent folders as needed and replaces a file that already exists. The temporary
  // stream closes at the end of its statement, so the text is on disk before a scan starts.
  static void writeTree(const fs::path& src, const Files& files) {
    for (const auto& [rel, text] : files) {
      const fs::path p = src / rel;
      fs::create_directories(p.parent_path());
      std::ofstream(p) << text;
    }
  }

  fs::path writeBreachTree() const {
    const fs::path src = root_ / "src";
    // Two folders of the tree are left out of this list on purpose: shell/menu, which holds a
    // source file, and motion, which holds just a text file. The README test tells them apart.
    for (const char* dir : {"engine", "table", "table/rules", "bots", "bots/rules", "shell", "progress",
                            "progress/panels", "platform/core", "app", "widgets"}) {
      writeTree(src, {{std::string(dir) + "/README.md", "A folder.\n"}});
    }
    // Breaches sit next to look-alikes that must pass: an include inside a comment, a standard
    // header, paths relative to the including file, and third-party headers in platform and app.
    // Clock.cpp also spells a directive with spaces around the # and a path through "..". Some
    // included headers, such as bots/BotSeat.h, have no file in the tree, so a breach must be
    // found from the path alone.
    const Files files = {
        {"engine/Clock.h",
         "#pragma once\n"
         "#include <vector>\n"
         "#include \"engine/Log.h\"\n"
         "// #include \"table/Board.h\"\n"
         "#include \"table/rules/CardValue.h\"\n"},
        {"engine/Log.h", "#pragma once\n"},
        {"engine/Clock.cpp",
         "#include \"Log.h\"\n"
         "  #  include \"../platform/core/Store.h\"\n"
         "#include <SDL2/SDL.h>\n"},
        {"platform/core/Store.h", "#include <sqlite3.h>\n#include \"engine/Settings.h\"\n"},
        {"platform/core/Store.cpp", "#include \"shell/Toast.h\"\n"},
        {"table/rules/CardValue.h", "#pragma once\n"},
        {"table/rules/Trick.cpp",
         "#include \"table/rules/CardValue.h\"\n"
         "#include \"engine/Random.h\"\n"
         "#include \"engine/Settings.h\"\n"
         "#include \"bots/rules/Knowledge.h\"\n"},
        {"bots/rules/Knowledge.cpp",
         "#include \"bots/rules/Knowledge.h\"\n"
         "#include \"table/rules/CardValue.h\"\n"
         "#include \"engine/Log.h\"\n"
         "#include \"bots/BotSeat.h\"\n"},
        {"shell/Toast.cpp",
         "#include \"engine/Log.h\"\n"
         "#include <curl/curl.h>\n"
         "#include \"table/Board.h\"\n"
         "#include \"widgets/Button.h\"\n"},
        {"shell/menu/Menu.cpp", "#include \"platform/core/Store.h\"\n"},
        {"table/Board.h",
         "#include \"shell/Toast.h\"\n"
         "#include \"progress/panels/Wheel.h\"\n"
         "#include \"rules/CardValue.h\"\n"},
        {"progress/panels/Wheel.h", "#include \"shell/Toast.h\"\n"},
        {"progress/Prefs.cpp", "#include \"shell/Toast.h\"\n"},
        {"bots/Bot.cpp", "#include \"table/Board.h\"\n"},
        {"app/Main.cpp",
         "#include <SDL2/SDL.h>\n"
         "#include \"platform/core/Store.h\"\n"
         "#include \"bots/Bot.h\"\n"},
        {"widgets/Button.h", "#include \"engine/Log.h\"\n"},
        {"motion/notes.txt", "no code here\n"},
    };
    writeTree(src, files);
    return src;
  }

  fs::path root_;
};

TEST_F(LayoutCheckerOnFixtureTree, ReportsEachBreachWithFileAndLine) {
  const std::string thirdParty = "(only platform and app use third-party headers)";
  const std::vector<std::string> expected = {
      "src/bots/rules/Knowledge.cpp:4: includes bots/BotSeat.h (bots/rules may not use bots)",
      "src/engine/Clock.cpp:2: includes platform/core/Store.h (engine may not use platform)",
      "src/engine/Clock.cpp:3: includes SDL2/SDL.h " + thirdParty,
      "src/engine/Clock.h:5: includes table/rules/CardValue.h (engine may not use table/rules)",
      "src/platform/core/Store.cpp:1: includes shell/Toast.h (platform uses only engine)",
      "src/progress/Prefs.cpp:1: includes shell/Toast.h (progress may not use shell)",
      "src/shell/Toast.cpp:2: includes curl/curl.h " + thirdParty,
      "src/shell/Toast.cpp:3: includes table/Board.h (shell may not use table)",
      "src/shell/Toast.cpp:4: includes widgets/Button.h (widgets has no layer)",
      "src/shell/menu/Menu.cpp:1: includes platform/core/Store.h (shell may not use platform)",
      "src/table/rules/Trick.cpp:3: includes engine/Settings.h (rules use only Random.h and Log.h of the "
      "engine)",
      "src/table/rules/Trick.cpp:4: includes bots/rules/Knowledge.h (table/rules may not use bots/rules)",
      "src/widgets/Button.h:1: includes engine/Log.h (widgets has no layer)",
  };
  std::vector<std::string> found;
  for (const auto& b : layers::scan(writeBreachTree()).breaches) found.push_back(b.text());
  EXPECT_EQ(found, expected);
}

TEST_F(LayoutCheckerOnFixtureTree, ReportsOnlyFoldersThatHoldCodeWithoutReadme) {
  // The README in shell doesn't cover shell/menu, and motion needs none because it holds no code.
  EXPECT_EQ(foldersWithoutReadme(writeBreachTree()), (std::vector<std::string>{"src/shell/menu/"}));
}

// The lines the build's check prints: the report without its graph.
std::string problemsOf(const std::string& report) {
  std::istringstream in(report);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    // rfind with position 0 tests for a prefix. The heading, the "No ..." lines and the indented
    // folder counts are dropped; "Cycle among", "Breaches", the indented "  src/" lines and the
    // closing advice stay. For a tree without problems nothing is left, so the short report must
    // be empty.
    const bool graph = line.rfind("Includes between", 0) == 0 || line.rfind("No ", 0) == 0 ||
                       (line.rfind("  ", 0) == 0 && line.rfind("  src/", 0) != 0);
    if (!graph) out += line + "\n";
  }
  return out;
}

TEST_F(LayoutCheckerOnFixtureTree, PrintsTheGraphItsCyclesAndBreaches) {
  const std::string graph = "Includes between the folders of src/, lowest layer first:\n";
  const std::string closing =
      "The layers are listed, lowest first, in tools/layers/Layers.cpp: move the code or the include.\n";
  // The status is 0 when there is nothing to report and 1 when there are breaches. The check after
  // the loop covers 2, for a path that isn't a checkout.
  struct Case {
    std::string name;
    Files files;
    std::string report;
    int status;
  };
  // Includes within one folder aren't counted, and two spellings of the same header count as two:
  // Board.h in the first case gives "table -> shell   2". Folders are listed by layer, not by
  // name, so table comes before bots. In the third case motion -> table -> motion is reported
  // rather than the longer way through shell. None of these trees has a README, so the report
  // doesn't depend on them.
  const std::vector<Case> cases = {
      {"OnlyDownward",
       {{"engine/Log.h", ""},
        {"shell/Toast.h", "#include \"engine/Log.h\"\n#include \"Sound.h\"\n"},
        {"shell/Sound.h", "#include \"shell/Toast.h\"\n"},
        {"table/Board.h",
         "#include \"shell/Toast.h\"\n#include \"engine/Log.h\"\n#include \"../shell/Toast.h\"\n"}},
       graph + "  shell -> engine  1\n  table -> engine  1\n  table -> shell   2\n"
               "No cycle between folders.\nNo breach.\n",
       0},
      {"TwoFolders",
       {{"engine/Log.h", ""},
        {"shell/Toast.cpp", "#include \"engine/Log.h\"\n#include \"table/Board.h\"\n"},
        {"table/Board.h", "#include \"shell/Toast.h\"\n"}},
       graph +
           "  shell -> engine  1\n  shell -> table   1  breach\n  table -> shell   1\n"
           "Cycle among shell, table: shell -> table -> shell\n"
           "Breaches (1):\n  src/shell/Toast.cpp:2: includes table/Board.h (shell may not use table)\n" +
           closing,
       1},
      {"ShortestCycleThroughTheLowestFolder",
       {{"motion/Tween.cpp", "#include \"table/Board.h\"\n"},
        {"shell/Toast.h", "#include \"motion/Tween.h\"\n"},
        {"table/Board.h", "#include \"shell/Toast.h\"\n#include \"motion/Tween.h\"\n"}},
       graph +
           "  motion -> table  1  breach\n  shell -> motion  1\n  table -> motion  1\n  table -> shell   1\n"
           "Cycle among motion, shell, table: motion -> table -> motion\n"
           "Breaches (1):\n  src/motion/Tween.cpp:1: includes table/Board.h (motion may not use table)\n" +
           closing,
       1},
      {"SeparateCycles",
       {{"content/Text.h", "#include \"shell/Lang.h\"\n"},
        {"shell/Lang.h", "#include \"content/Text.h\"\n"},
        {"bots/Bot.h", "#include \"table/Board.h\"\n"},
        {"table/Board.h", "#include \"bots/Bot.h\"\n"}},
       graph +
           "  content -> shell  1  breach\n  shell -> content  1\n  table -> bots     1  breach\n"
           "  bots -> table     1\n"
           "Cycle among content, shell: content -> shell -> content\n"
           "Cycle among table, bots: table -> bots -> table\n"
           "Breaches (2):\n  src/content/Text.h:1: includes shell/Lang.h (content may not use shell)\n"
           "  src/table/Board.h:1: includes bots/Bot.h (table may not use bots)\n" +
           closing,
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own checkout, so files from one can't add includes to another. The report
    // takes the folder above src, not src itself.
    const fs::path checkout = root_ / c.name;
    writeTree(checkout / "src", c.files);
    std::ostringstream full;
    EXPECT_EQ(layers::report(checkout, false, full), c.status);
    EXPECT_EQ(full.str(), c.report);
    std::ostringstream problems;
    // The flag shortens the text but must leave the status as it was.
    EXPECT_EQ(layers::report(checkout, true, problems), c.status);
    EXPECT_EQ(problems.str(), problemsOf(c.report));
  }
  std::ostringstream out;
  // Relies on the loop above having written this folder. It exists, but has no src inside it.
  EXPECT_EQ(layers::report(root_ / "OnlyDownward" / "src", true, out), 2)
      << "src/ itself is not the checkout";
}

}  // namespace
