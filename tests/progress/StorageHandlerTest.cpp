/*
 * Checks saving and loading JSON arrays as files in the app data folder. Each test has a temporary
 * folder of its own and watches two things: the bytes on disk and the log, where the handler
 * writes the file's path first and then what it did or why it failed. Failures are expected as log
 * lines, not exceptions, and a failed save must leave the earlier file untouched. Saving and
 * loading share the same limits on depth and size, so what can be saved can also be loaded.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "progress/StorageHandler.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using StorageUtilities::StorageHandler;

// Reads in binary mode, so the comparison is exact. A file that cannot be opened gives an empty
// string.
std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool hasLineStartingWith(const engine::LogCapture& log, const std::string& prefix) {
  // Searching backwards from position 0 can match only at the start of the line, so this is a
  // prefix test that does not scan the rest.
  for (const auto& line : log.lines())
    if (line.rfind(prefix, 0) == 0) return true;
  return false;
}

// The text form of nestedValue at the same depth: 3 gives "[[[]]]".
std::string nested(int depth) {
  return std::string(std::size_t(depth), '[') + std::string(std::size_t(depth), ']');
}

// Arrays inside arrays, built without recursion.
json nestedValue(int depth) {
  json value = json::array();
  // Starts at 1 because the empty array is already one level. Each round wraps the value once
  // more, and moving it avoids copying the whole nest every time.
  for (int i = 1; i < depth; ++i) {
    json outer = json::array();
    outer.push_back(std::move(value));
    value = std::move(outer);
  }
  return value;
}

// Points the app data folder at a fresh temporary folder.
class StorageHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousDataPath_ = engine::Application::persistentDataPath();
    std::string pattern = (fs::temp_directory_path() / "lr-storage-XXXXXX").string();
    // mkdtemp replaces the X's inside the string itself, so pattern holds the real folder name
    // only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    engine::Application::setPersistentDataPath(dir_.string());
  }
  void TearDown() override {
    engine::Application::setPersistentDataPath(previousDataPath_);
    std::error_code ec;
    // The error_code form does not throw, so a failed cleanup cannot end the test run.
    fs::remove_all(dir_, ec);
  }

  std::string pathOf(const std::string& name) const { return (dir_ / (name + ".bin")).string(); }
  std::vector<std::string> folderContents() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
    return names;
  }

  StorageHandler storage_;
  fs::path dir_;

 private:
  std::string previousDataPath_;
};

TEST_F(StorageHandlerTest, SaveCreatesTheFileThenReplacesItWholly) {
  // The second value is much shorter than the first, so writing over the old file without cutting
  // it would leave a visible tail.
  const json first = json::array({{{"appName", "Lantern Rook"}, {"icon", "a very long icon address"}}, 2, 3});
  const json second = json::array({1});

  engine::LogCapture log;
  storage_.SaveData(first, "App_Data");
  EXPECT_EQ(log.lines(), (std::vector<std::string>{pathOf("App_Data"), "Creating new file"}));
  EXPECT_EQ(readBytes(pathOf("App_Data")), first.dump());

  log.clear();
  storage_.SaveData(second, "App_Data");
  EXPECT_EQ(log.lines(), (std::vector<std::string>{pathOf("App_Data"), "Writing in Existing file"}));
  EXPECT_EQ(readBytes(pathOf("App_Data")), "[1]") << "nothing of the longer first text may remain";
  EXPECT_EQ(folderContents(), std::vector<std::string>{"App_Data.bin"}) << "no temporary file is left";

  log.clear();
  EXPECT_EQ(storage_.LoadData("App_Data"), std::optional<json>(second));
  EXPECT_EQ(log.lines(), std::vector<std::string>{pathOf("App_Data")});
}

TEST_F(StorageHandlerTest, FailedSaveLeavesTheOldFile) {
  storage_.SaveData(json::array({"kept"}), "App_Data");

  engine::LogCapture log;
  // The bytes FF and FE cannot occur in UTF-8, so the JSON library throws while turning the value
  // into text. The old file survives only if it is not touched before that step succeeds.
  storage_.SaveData(json::array({std::string("\xff\xfe not UTF-8")}), "App_Data");
  EXPECT_TRUE(hasLineStartingWith(log, "Excption : "));
  EXPECT_EQ(readBytes(pathOf("App_Data")), R"(["kept"])");
  EXPECT_EQ(folderContents(), std::vector<std::string>{"App_Data.bin"});
}

TEST_F(StorageHandlerTest, SaveIntoAMissingFolderIsLoggedNotThrown) {
  const fs::path notAFolder = dir_ / "plain-file";
  std::ofstream(notAFolder) << "x";
  // The data folder's path now names a regular file, so no file can be created below it.
  engine::Application::setPersistentDataPath(notAFolder.string());

  engine::LogCapture log;
  storage_.SaveData(json::array({1}), "App_Data");
  EXPECT_TRUE(hasLineStartingWith(log, "Excption : "));
  EXPECT_EQ(readBytes(notAFolder), "x");
}

TEST_F(StorageHandlerTest, LoadGivesNothingForAnythingButAnArray) {
  struct Case {
    const char* what;
    std::optional<std::string> content;  // none: no file
    std::string expectedLine;            // the last log line, or its start for "Excption : "
  };
  // The missing file has to come first, since every later case writes the file and leaves it
  // there. The last case is valid JSON, an empty array padded with spaces to two bytes over the
  // limit, so its size alone is the reason to refuse it.
  const Case cases[] = {
      {"missing file", std::nullopt, "file not exist"},
      {"an object", R"({"games":[1,2]})", "Excption : "},
      {"a number", "42", "Excption : "},
      {"garbage", "\x01\x02 definitely not json", "Excption : "},
      {"an empty file", "", "Excption : "},
      {"a cut-off array", R"([{"appName":"Lan)", "Excption : "},
      {"nesting past the limit", nested(StorageHandler::kMaxDepth + 1), "Excption : "},
      {"nesting far past the limit", nested(65000), "Excption : "},
      {"an array longer than the limit",
       "[" + std::string(std::size_t(StorageHandler::kMaxFileBytes), ' ') + "]", "Excption : "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.content) std::ofstream(pathOf("App_Data"), std::ios::binary | std::ios::trunc) << *c.content;
    engine::LogCapture log;
    EXPECT_EQ(storage_.LoadData("App_Data"), std::nullopt);
    // Exactly two lines: the path, then a single reason.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], pathOf("App_Data"));
    EXPECT_EQ(log.lines()[1].rfind(c.expectedLine, 0), 0u) << log.lines()[1];
  }
}

TEST_F(StorageHandlerTest, LoadOfNullGivesNothingWithoutAFailure) {
  std::ofstream(pathOf("App_Data")) << "null";
  engine::LogCapture log;
  EXPECT_EQ(storage_.LoadData("App_Data"), std::nullopt);
  // Only the path is logged: a stored null means there is no data, while an object or a number is
  // reported as a failure.
  EXPECT_EQ(log.lines(), std::vector<std::string>{pathOf("App_Data")});
}

TEST_F(StorageHandlerTest, LoadAcceptsNestingUpToTheLimit) {
  // The limit itself is allowed; one level more is refused in the cases above.
  std::ofstream(pathOf("App_Data")) << nested(StorageHandler::kMaxDepth);
  const auto loaded = storage_.LoadData("App_Data");
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->dump(), nested(StorageHandler::kMaxDepth));
}

TEST_F(StorageHandlerTest, SaveRefusesWhatLoadWouldRefuseAndKeepsTheOldFile) {
  storage_.SaveData(json::array({"kept"}), "App_Data");
  std::vector<json> refused;
  refused.push_back(nestedValue(StorageHandler::kMaxDepth + 1));
  refused.push_back(nestedValue(65000));
  // The brackets and quotes add 4 bytes to a string that already fills the limit, so the written
  // text would be too long.
  refused.push_back(json::array({std::string(std::size_t(StorageHandler::kMaxFileBytes), 'x')}));
  for (std::size_t i = 0; i < refused.size(); ++i) {
    SCOPED_TRACE(i);
    engine::LogCapture log;
    storage_.SaveData(refused[i], "App_Data");
    EXPECT_TRUE(hasLineStartingWith(log, "Excption : "));
    EXPECT_EQ(readBytes(pathOf("App_Data")), R"(["kept"])");
  }
  // A value exactly at the depth limit still replaces the kept file, so the refusals above did not
  // block later saves.
  storage_.SaveData(nestedValue(StorageHandler::kMaxDepth), "App_Data");
  EXPECT_EQ(readBytes(pathOf("App_Data")), nested(StorageHandler::kMaxDepth));
}

TEST_F(StorageHandlerTest, ABigFlatFileLoads) {
  json games = json::array();
  // The text is 948,891 bytes long but only two levels deep, so many elements side by side must
  // not count as nesting.
  for (int i = 0; i < 80000; ++i) games.push_back({{"a", i}});
  std::ofstream(pathOf("App_Data")) << games.dump();
  const auto loaded = storage_.LoadData("App_Data");
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(*loaded, games);
}

TEST_F(StorageHandlerTest, NamesThatLeaveTheFolderAreRefused) {
  const fs::path outside = dir_ / "outside";
  fs::create_directory(outside);
  // The data folder sits one level below the victim file, so "../victim" would reach it if the
  // name were simply joined to the path.
  engine::Application::setPersistentDataPath((outside / "data").string());
  std::ofstream(outside / "victim.bin") << "[1]";

  for (const std::string name : {"../victim", "..", "a/b", "a\\b", ""}) {
    SCOPED_TRACE(name);
    engine::LogCapture log;
    storage_.SaveData(json::array({2}), name);
    EXPECT_EQ(storage_.LoadData(name), std::nullopt);
    EXPECT_TRUE(hasLineStartingWith(log, "Excption : "));
    // Neither message may appear: the name has to be refused before the handler gets as far as
    // writing.
    EXPECT_FALSE(log.contains("Creating new file"));
    EXPECT_FALSE(log.contains("Writing in Existing file"));
  }
  EXPECT_EQ(readBytes(outside / "victim.bin"), "[1]");
}

}  // namespace
