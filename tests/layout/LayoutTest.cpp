// Checks the shape of src/: every folder with code has a README, and each layer
// includes only what it may. The rules are a table; a broken rule is reported
// with every offending file and line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A layer of src/ and what its files must not include. Include targets are
// written relative to src/ ("engine/Log.h") or as system headers ("SDL2/SDL.h");
// a quoted include that names a file next to the includer is read as that file.
struct LayerRule {
  std::string name;
  std::vector<std::string> folders;    // under src/
  std::vector<std::string> forbidden;  // regexes over the include target
  std::vector<std::string> allowed;    // regexes that lift a forbidden match
};

void PrintTo(const LayerRule& rule, std::ostream* os) { *os << rule.name; }

const std::string kThirdParty = "^(SDL|curl/|sqlite3|cairo|httplib)";
const std::string kSubsystems = "^(table|bots|progress|shell|services|motion|scenes|content)/";

const std::vector<LayerRule>& projectRules() {
  static const std::vector<LayerRule> rules = {
      {"EngineKnowsNoGameNoPlatform", {"engine"}, {kSubsystems, "^(platform|app)/", kThirdParty}, {}},
      {"SubsystemsStayOffThePlatform",
       {"table", "bots", "progress", "shell", "services", "motion", "scenes", "content"},
       {"^(platform|app)/", kThirdParty},
       {}},
      {"TableRulesArePlainValues",
       {"table/rules"},
       {"^engine/", kSubsystems},
       {"^engine/(Random|Log)\\.h$", "^table/rules/"}},
      {"BotRulesArePlainValues",
       {"bots/rules"},
       {"^engine/", kSubsystems},
       {"^engine/(Random|Log)\\.h$", "^table/rules/", "^bots/rules/"}},
      {"ShellRulesArePlainValues", {"shell/rules"}, {"^engine/", kSubsystems}, {"^shell/rules/"}},
      {"PlatformKnowsNoGame", {"platform"}, {kSubsystems, "^app/"}, {}},
  };
  return rules;
}

fs::path sourceDir() {
  if (const char* dir = std::getenv("LR_SOURCE_DIR"); dir != nullptr && *dir != '\0') return dir;
  return fs::path(__FILE__).parent_path().parent_path().parent_path();
}

bool isSourceFile(const fs::path& p) {
  static const std::set<std::string> extensions = {".h",   ".hpp", ".hh", ".inl",
                                                   ".ipp", ".cpp", ".cc", ".cxx"};
  return extensions.count(p.extension().string()) > 0;
}

std::vector<fs::path> sourceFilesUnder(const fs::path& dir) {
  std::vector<fs::path> files;
  if (!fs::is_directory(dir)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file() && isSourceFile(entry.path())) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string display(const fs::path& root, const fs::path& p) {
  return fs::relative(p, root.parent_path()).generic_string();
}

struct Include {
  int line;
  std::string target;
};

// The #include lines of one file. A quoted include that resolves to a file
// relative to the includer ("../table/Board.h", "Log.h") is rewritten relative
// to src/, so that relative paths cannot slip past the rules.
std::vector<Include> includesOf(const fs::path& srcRoot, const fs::path& file) {
  static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> found;
  std::ifstream in(file);
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos || text[first] != '#') continue;
    std::smatch m;
    if (!std::regex_search(text, m, directive)) continue;
    std::string target = m[2].str();
    if (m[1].str() == "\"") {
      const fs::path beside = (file.parent_path() / target).lexically_normal();
      std::error_code ec;
      if (fs::is_regular_file(beside, ec)) {
        const fs::path rel = beside.lexically_relative(srcRoot);
        if (!rel.empty() && *rel.begin() != "..") target = rel.generic_string();
      }
    }
    found.push_back({line, target});
  }
  return found;
}

// "src/engine/Clock.h:4: includes table/Board.h" for each include that breaks the rule.
std::vector<std::string> violationsOf(const fs::path& srcRoot, const LayerRule& rule) {
  std::vector<std::regex> forbidden;
  std::vector<std::regex> allowed;
  for (const auto& r : rule.forbidden) forbidden.emplace_back(r);
  for (const auto& r : rule.allowed) allowed.emplace_back(r);
  const auto matchesAny = [](const std::vector<std::regex>& res, const std::string& s) {
    return std::any_of(res.begin(), res.end(),
                       [&](const std::regex& re) { return std::regex_search(s, re); });
  };

  std::vector<std::string> out;
  for (const auto& folder : rule.folders) {
    for (const auto& file : sourceFilesUnder(srcRoot / folder)) {
      for (const auto& inc : includesOf(srcRoot, file)) {
        if (matchesAny(forbidden, inc.target) && !matchesAny(allowed, inc.target)) {
          out.push_back(display(srcRoot, file) + ":" + std::to_string(inc.line) + ": includes " + inc.target);
        }
      }
    }
  }
  return out;
}

std::vector<std::string> foldersWithoutReadme(const fs::path& srcRoot) {
  std::set<std::string> missing;
  for (const auto& file : sourceFilesUnder(srcRoot)) {
    const fs::path dir = file.parent_path();
    if (!fs::is_regular_file(dir / "README.md")) missing.insert(display(srcRoot, dir) + "/");
  }
  return {missing.begin(), missing.end()};
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += "  " + l + "\n";
  return s;
}

fs::path projectSrc() {
  const fs::path src = sourceDir() / "src";
  if (!fs::is_directory(src)) {
    ADD_FAILURE() << src << " not found: run through ctest, or set LR_SOURCE_DIR to the checkout";
  }
  return src;
}

TEST(Layout, EveryFolderWithSourcesHasReadme) {
  const fs::path src = projectSrc();
  ASSERT_FALSE(sourceFilesUnder(src).empty()) << "no source files under " << src;
  const auto missing = foldersWithoutReadme(src);
  EXPECT_TRUE(missing.empty()) << "add a README.md (what lives here, what it may include) to:\n"
                               << joinLines(missing);
}

class LayerIncludes : public ::testing::TestWithParam<LayerRule> {};

TEST_P(LayerIncludes, IncludeOnlyWhatTheLayerAllows) {
  const fs::path src = projectSrc();
  const auto bad = violationsOf(src, GetParam());
  EXPECT_TRUE(bad.empty()) << GetParam().name << " is broken; move the code or the include:\n"
                           << joinLines(bad);
}

INSTANTIATE_TEST_SUITE_P(Layout, LayerIncludes, ::testing::ValuesIn(projectRules()),
                         [](const ::testing::TestParamInfo<LayerRule>& info) { return info.param.name; });

// The checks above pass vacuously if the scanner misses includes; this tree
// holds one breach of each kind next to includes that are allowed.
class LayoutCheckerOnFixtureTree : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::path(::testing::TempDir()) / ("lr_layout_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    src_ = root_ / "src";
    for (const char* dir : {"engine", "table/rules", "bots/rules", "shell", "platform/core"}) {
      write(std::string(dir) + "/README.md", "A folder.\n");
    }
    write("engine/Clock.h",
          "#pragma once\n"
          "#include <vector>\n"
          "#include \"engine/Log.h\"\n"
          "// #include \"table/Board.h\"\n"
          "#include \"table/rules/CardValue.h\"\n");
    write("engine/Log.h", "#pragma once\n");
    write("engine/Clock.cpp",
          "#include \"Log.h\"\n"
          "  #  include \"../platform/core/Store.h\"\n"
          "#include <SDL2/SDL.h>\n");
    write("platform/core/Store.h", "#include <sqlite3.h>\n#include \"engine/Settings.h\"\n");
    write("platform/core/Store.cpp", "#include \"shell/Toast.h\"\n");
    write("table/rules/CardValue.h", "#pragma once\n");
    write("table/rules/Trick.cpp",
          "#include \"table/rules/CardValue.h\"\n"
          "#include \"engine/Random.h\"\n"
          "#include \"engine/Settings.h\"\n"
          "#include \"bots/rules/Knowledge.h\"\n");
    write("bots/rules/Knowledge.cpp",
          "#include \"bots/rules/Knowledge.h\"\n"
          "#include \"table/rules/CardValue.h\"\n"
          "#include \"engine/Log.h\"\n"
          "#include \"bots/BotSeat.h\"\n");
    write("shell/Toast.cpp", "#include \"engine/Log.h\"\n#include <curl/curl.h>\n");
    write("shell/menu/Menu.cpp", "#include \"platform/core/Store.h\"\n");
    write("motion/notes.txt", "no code here\n");
  }
  void TearDown() override { fs::remove_all(root_); }

  void write(const std::string& rel, const std::string& text) {
    const fs::path p = src_ / rel;
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }

  std::set<std::string> allViolations() const {
    std::set<std::string> all;
    for (const auto& rule : projectRules()) {
      for (const auto& v : violationsOf(src_, rule)) all.insert(rule.name + " " + v);
    }
    return all;
  }

  fs::path root_;
  fs::path src_;
};

TEST_F(LayoutCheckerOnFixtureTree, ReportsEachForbiddenIncludeWithFileAndLine) {
  const std::set<std::string> expected = {
      "EngineKnowsNoGameNoPlatform src/engine/Clock.h:5: includes table/rules/CardValue.h",
      "EngineKnowsNoGameNoPlatform src/engine/Clock.cpp:2: includes platform/core/Store.h",
      "EngineKnowsNoGameNoPlatform src/engine/Clock.cpp:3: includes SDL2/SDL.h",
      "SubsystemsStayOffThePlatform src/shell/Toast.cpp:2: includes curl/curl.h",
      "SubsystemsStayOffThePlatform src/shell/menu/Menu.cpp:1: includes platform/core/Store.h",
      "TableRulesArePlainValues src/table/rules/Trick.cpp:3: includes engine/Settings.h",
      "TableRulesArePlainValues src/table/rules/Trick.cpp:4: includes bots/rules/Knowledge.h",
      "BotRulesArePlainValues src/bots/rules/Knowledge.cpp:4: includes bots/BotSeat.h",
      "PlatformKnowsNoGame src/platform/core/Store.cpp:1: includes shell/Toast.h",
  };
  EXPECT_EQ(allViolations(), expected);
}

TEST_F(LayoutCheckerOnFixtureTree, ReportsOnlyFoldersThatHoldCodeWithoutReadme) {
  EXPECT_EQ(foldersWithoutReadme(src_), (std::vector<std::string>{"src/shell/menu/"}));
}

}  // namespace
