// The promotion's feeds read as plain values: versions, records of any
// shape, package identifiers, icon file names and store links.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "services/PromotionFeeds.h"

namespace {

using namespace Utils::MoreGames;

// Parts are compared as numbers: 1.9 is older than 1.10 because 9 is less than 10, although it
// sorts later as text. Absent parts count as zero, so 1.3 equals 1.3.0 but is older than 1.3.1. An
// empty part, a sign, a letter or a number too large for 32 bits makes the result Invalid.
TEST(PromotionFeeds, VersionsCompareNumericallyPartByPartAndOnlyAnOlderAppIsOutOfDate) {
  struct Case {
    const char* app;
    const char* feed;
    VersionCheck expected;
  } cases[] = {
      {"1.2", "1.3", VersionCheck::OutOfDate},      {"1.3", "1.3", VersionCheck::UpToDate},
      {"2.0", "1.5", VersionCheck::UpToDate},       {"1.9", "1.10", VersionCheck::OutOfDate},
      {"1.10", "1.9", VersionCheck::UpToDate},      {"1.3", "1.3.0", VersionCheck::UpToDate},
      {"1.3", "1.3.1", VersionCheck::OutOfDate},    {"0.1.0", "0.1", VersionCheck::UpToDate},
      {"1.2", "1.x", VersionCheck::Invalid},        {"1.2", "", VersionCheck::Invalid},
      {"1.2", "1..3", VersionCheck::Invalid},       {"1.2", "-1.3", VersionCheck::Invalid},
      {"1.2", "9999999999", VersionCheck::Invalid},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CompareVersions(c.app, c.feed), c.expected) << c.app << " against " << c.feed;
}

TEST(PromotionFeeds, RecordsAreMatchedWhateverTheLetterCaseAndMissingMembersStayEmpty) {
  std::string error;
  const auto root = ParseRoot(
      R"({"Records":[{"appname":"Rook Run","PACKAGENAME":"com.example.run","image":"http://x/i.png",)"
      R"("ads":1,"virsion":"1.2","extra":[1,2]},{"AppName":"Bare"}]})",
      &error);
  // The ASSERT stops the test before the empty result would be dereferenced below.
  ASSERT_TRUE(root) << error;
  ASSERT_EQ(root->records.size(), 2u);
  EXPECT_EQ(root->records[0].AppName, "Rook Run");
  EXPECT_EQ(root->records[0].PackageName, "com.example.run");
  EXPECT_EQ(root->records[0].Ads, 1);
  EXPECT_EQ(root->records[0].Virsion, "1.2");
  // The second record has nothing but a name, so its text members stay empty and Ads stays 0.
  EXPECT_EQ(root->records[1].PackageName, "");
  EXPECT_EQ(root->records[1].Ads, 0);
}

// One bad record spoils the feed even when a good one precedes it, as in the case where the second
// record has Ads as text. Each refusal must also fill in the error.
TEST(PromotionFeeds, AFeedOfTheWrongShapeIsRefusedAsAWhole) {
  const std::string deep = std::string(40, '[') + std::string(40, ']');
  // Besides wrong types, the list holds an integer beyond 32 bits, a fraction, and bytes that are
  // not UTF-8: C3 opens a two-byte sequence, but 28 cannot continue it.
  const char* cases[] = {
      "[]",
      R"({"records":{"AppName":"x"}})",
      R"({"other":[]})",
      R"({"records":[{"AppName":7}]})",
      R"({"records":[{"AppName":"a"},{"Ads":"1"}]})",
      R"({"records":[{"Ads":99999999999}]})",
      R"({"records":[{"Ads":1.5}]})",
      R"({"records":["a"]})",
      "{\"records\":[{\"AppName\":\"\xC3\x28\"}]}",
      "{\"records\":[",
      "",
  };
  for (const char* text : cases) {
    std::string error;
    EXPECT_FALSE(ParseRoot(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  std::string error;
  EXPECT_FALSE(ParseRoot(R"({"records":)" + deep + "}", &error));
  // The nested text is well-formed JSON but also has the wrong shape, so the message is checked to
  // show that the depth limit refused it.
  EXPECT_NE(error.find("deeper"), std::string::npos) << error;
  EXPECT_FALSE(ParseRoot(std::string(kMaxFeedBytes + 1, ' '), &error));
  // Brackets inside strings are not nesting.
  EXPECT_TRUE(ParseRoot(R"({"records":[{"AppName":")" + deep + R"("}]})", &error)) << error;
}

// Row B has no Image, so reading ends there and row C is dropped too although it is complete:
// three rows in, one out.
TEST(PromotionFeeds, LegacyRowsStopAtTheFirstRowThatLacksAMember) {
  std::string error;
  const auto doc = ParseFeedText(
      R"({"Sheet1":[{"App_Name":"A","Package_Name":"p.a","Image":"i"},)"
      R"({"App_Name":"B","Package_Name":"p.b"},{"App_Name":"C","Package_Name":"p.c","Image":"i"}]})",
      &error);
  ASSERT_TRUE(doc) << error;
  const auto sheet = ReadSheet(*doc, &error);
  ASSERT_TRUE(sheet);
  ASSERT_EQ(sheet->Sheet1.size(), 1u);
  EXPECT_EQ(sheet->Sheet1[0].App_Name, "A");
  EXPECT_FALSE(ReadSheet(nlohmann::json::array(), &error));
  // The cache in the manager's shape has no legacy rows.
  EXPECT_TRUE(ReadCachedRows(RecordsToJson({Record{"A", "p.a", "i"}})).empty());
  // Rows written by RowsToJson can be read back, unlike the records written just above.
  EXPECT_EQ(ReadCachedRows(RowsToJson(sheet->Sheet1)).size(), 1u);
}

TEST(PromotionFeeds, AdSettingsLetTheLastRecordDecideAndStopAtAVersionThatCannotBeCompared) {
  // The app under test is version 1.2 with the package com.own. The records below give name,
  // package, image, Ads and version in that order.
  auto settings = [](std::vector<Record> records) { return ReadAdSettings(Root{records}, "1.2", "com.own"); };
  Record upToDate{"", "com.own", "", 1, "1.2"};
  Record older{"", "com.own", "", 0, "1.3"};
  Record moved{"", "com.other_app", "", 1, "1.0"};
  Record broken{"", "com.other", "", 0, "1.x"};
  Record unfit{"", "com.other; rm -rf /", "", 1, "1.0"};

  AdSettings s = settings({upToDate});
  EXPECT_TRUE(s.adsOn);
  EXPECT_FALSE(s.notUpdated);
  // The later record wins: Ads 0 turns ads off, and 1.3 is newer than the app's 1.2. The package
  // stays empty because the record names the app's own.
  s = settings({upToDate, older});
  EXPECT_FALSE(s.adsOn);
  EXPECT_TRUE(s.notUpdated);
  EXPECT_EQ(s.package, "");
  // Version 1.0 is not newer than 1.2, so it is the different package that marks the app as not
  // updated here.
  s = settings({moved});
  EXPECT_TRUE(s.notUpdated);
  EXPECT_EQ(s.package, "com.other_app");
  // The broken record's Ads stands; its package and the later records do not count.
  s = settings({broken, moved});
  EXPECT_FALSE(s.adsOn);
  EXPECT_FALSE(s.notUpdated);
  EXPECT_EQ(s.notes.size(), 1u);
  // This differs from `moved` in its package text, which is no valid identifier, so neither the
  // package nor the update mark is taken over.
  s = settings({unfit});
  EXPECT_FALSE(s.notUpdated);
  EXPECT_EQ(s.package, "");
}

TEST(PromotionFeeds, IconFilesStayInTheirFolderAndDifferentNamesKeepDifferentFiles) {
  // Letters, digits, spaces, hyphens and underscores inside a name are kept as they are, between
  // the app prefix and the .png ending.
  EXPECT_EQ(IconFileName("Rook Run"), "appRook Run.png");
  EXPECT_EQ(IconFileName("Card-Club_2"), "appCard-Club_2.png");
  const std::string hostile[] = {"../../etc/passwd",   "a/b", "..", "/", "", " x ", "\n", "имя",
                                 std::string(300, 'a')};
  std::set<std::string> names;
  for (const std::string& name : hostile) {
    const std::string file = IconFileName(name);
    EXPECT_EQ(file.find('/'), std::string::npos) << file;
    EXPECT_EQ(file.find(".."), std::string::npos) << file;
    EXPECT_LE(file.size(), 70u) << file;
    // Two names that led to the same file would merge in the set and leave it smaller than the
    // nine inputs, so one game's icon cannot replace another's.
    names.insert(file);
  }
  EXPECT_EQ(names.size(), std::size(hostile)) << "each name its own file";
  const auto folder = std::filesystem::temp_directory_path();
  const auto path = IconPath(folder.string(), "../../etc/passwd");
  ASSERT_TRUE(path);
  // The temporary folder may itself be reached through a symbolic link, so the parent is compared
  // with the folder's resolved path.
  EXPECT_EQ(std::filesystem::path(*path).parent_path(), std::filesystem::weakly_canonical(folder));
}

TEST(PromotionFeeds, StoreLinksCarryOnlyPackageIdentifiersAndBecomeWebAddresses) {
  for (const char* good : {"com.example.game", "a_b.C9"}) EXPECT_TRUE(IsPackageIdentifier(good)) << good;
  // Spaces, slashes, line breaks, non-ASCII letters and characters with a meaning in a query or
  // fragment are all refused.
  for (const char* bad : {"", "com example", "com/x", "com.x&y=1", "com.x\n", "ça.x", "com.x#"})
    EXPECT_FALSE(IsPackageIdentifier(bad)) << bad;
  const std::string prefix = "https://store.example/details?id=";
  EXPECT_EQ(DesktopStoreAddress("market://details?id=com.a.b", prefix), prefix + "com.a.b");
  // An & in the identifier would start another query parameter in the web address, so no address
  // is returned.
  EXPECT_FALSE(DesktopStoreAddress("market://details?id=com.a&b", prefix));
  EXPECT_FALSE(DesktopStoreAddress("file:///etc/passwd", prefix));
  // An https address passes through unchanged; the prefix serves the market links.
  EXPECT_EQ(DesktopStoreAddress("https://x.example/", prefix), "https://x.example/");
}

}  // namespace
