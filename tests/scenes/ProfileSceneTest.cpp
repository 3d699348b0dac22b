// The profile in the real main menu: opened from the top bar, a built-in
// avatar and a picture of the player's own chosen (through the path field of a
// desktop without a file dialog), the picture's tile on the next visit, a
// deleted picture, a renamed player, and the avatar at the table.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/ui/Widgets.h"
#include "progress/AvatarItem.h"
#include "progress/FakePictureCodec.h"
#include "progress/MediaSelector.h"
#include "progress/PlayerStatistics.h"
#include "progress/UserDP.h"
#include "progress/UserPrefs.h"
#include "progress/panels/UserProfileManager.h"
#include "scenes/GameScene.h"
#include "scenes/MainMenuScene.h"
#include "shell/ShellFixture.h"
#include "table/Player.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;

// Toasts are looked for in the captured log, where they carry this prefix, so a change to the
// wording must be made here too.
constexpr const char* kFailureToast = "Toast: Could Not Load Custom Profile Please Select Other One";

// Every test gets its own folder for pictures and a main menu already loaded for a player named
// Asha. Tests that change stored values call load() again to see them, and most open the profile
// from the top bar before using its tiles or buttons.
class ProfileSceneTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    scope_ = std::make_unique<FakePictureScope>("lr-profile");
    dir_ = scope_->folder.path();
    // This flag, the language and the name are stored before the first load(), so the menu comes
    // up with Asha and not with the Guest of a first start.
    engine::Settings::SetInt("isFirstGameLaunch", 1);
    UserPrefs::Language = "English";
    UserPrefs::UserName = "Asha";
    RegisterMainMenuScene();
    RegisterGameScene();
    load();
  }
  void TearDown() override {
    // The picture scope was made after ShellTest::SetUp, so it is dropped before
    // ShellTest::TearDown, in reverse order.
    scope_.reset();
    ShellTest::TearDown();
  }
  void load() {
    engine::SceneManager::LoadScene("MainMenu");
    for (int i = 0; i < 3; ++i) step();
  }
  static void click(const std::string& path) {
    GameObject* g = GameObject::Find(path);
    ASSERT_NE(g, nullptr) << path;
    ASSERT_TRUE(g->activeInHierarchy()) << path;
    g->GetComponent<engine::Button>()->Click();
  }
  // A missing object and one hidden by itself or by a parent both count as not shown.
  static bool shown(const std::string& path) {
    GameObject* g = GameObject::Find(path);
    return g && g->activeInHierarchy();
  }
  // A missing image or sprite gives an empty string, so a comparison with an expected name fails
  // instead of reading through null.
  static std::string sprite(const engine::Image* image) {
    return image && image->sprite ? image->sprite->name : "";
  }
  static const UserProfileManager& profile() { return *UserProfileManager::instance; }
  static const std::vector<GameObject*>& tiles() { return UserDP::instance->tiles(); }
  // A tile counts as chosen when its colour equals the selected colour. at() throws if the tile
  // does not exist.
  static bool tinted(std::size_t tile) {
    return tiles().at(tile)->GetComponent<engine::Image>()->color == UserDP::instance->selectedItemColor;
  }
  std::string picture(const std::string& name) { return scope_->picture(name); }
  // Goes the whole way through the path field: the add-picture tile opens it, the text is set
  // directly, and the open button submits it. The profile must already be open, because click()
  // insists on a visible tile. An empty path acts as a cancelled pick.
  void typePath(const std::string& path) {
    click("Canvas/ProfileLayer/Panel/AvatarTiles/AddPicture");
    ASSERT_TRUE(shown("Canvas/ProfileLayer/PathLayer")) << "no file dialog here: a path field";
    MediaSelector::instance->pathField->text = path;
    click("Canvas/ProfileLayer/PathLayer/PathBox/OpenButton");
    step();
  }

  std::unique_ptr<FakePictureScope> scope_;
  fs::path dir_;
};

TEST_F(ProfileSceneTest, TheTopBarOpensTheProfileWithTheNameBalanceAndCounts) {
  UserPrefs::GamesPlayed = 12;
  UserPrefs::GamesWon = 5;
  UserPrefs::Coins = 12500;
  // SetUp has already loaded the menu once, so it is loaded again to start with the counts and
  // balance just written.
  load();
  EXPECT_FALSE(shown("Canvas/ProfileLayer"));
  click("Canvas/TopBar/Avatar");
  ASSERT_TRUE(shown("Canvas/ProfileLayer"));
  EXPECT_EQ(profile().nameText->text, "Asha");
  EXPECT_EQ(profile().totalCoins->text, "12,500");
  EXPECT_EQ(profile().gamesPlayed->text, "12");
  EXPECT_EQ(profile().gamesWon->text, "5");
  ASSERT_EQ(tiles().size(), 5u) << "four avatars and the add-picture tile";
  EXPECT_EQ(tiles().back()->name, "AddPicture");
  EXPECT_TRUE(tinted(0));
  click("Canvas/ProfileLayer/Panel/CloseButton");
  EXPECT_FALSE(shown("Canvas/ProfileLayer"));
  click("Canvas/TopBar/UserName");
  EXPECT_TRUE(shown("Canvas/ProfileLayer"));
}

TEST_F(ProfileSceneTest, ChoosingAvatarTwoChangesBothImagesAndTheThirdTile) {
  click("Canvas/TopBar/Avatar");
  tiles().at(2)->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(engine::Settings::GetInt("DP"), 2);
  EXPECT_EQ(sprite(profile().myProfileImage), "avatar/2");
  EXPECT_EQ(sprite(profile().mainCanvas_myProfile_image), "avatar/2");
  // Every tile is checked, not just the chosen one, so a highlight left behind on tile 0 would
  // fail.
  for (std::size_t i = 0; i < tiles().size(); ++i) EXPECT_EQ(tinted(i), i == 2) << i;
}

// Three stages follow each other: the picture is picked, then the original file is deleted and the
// copy must serve, then the copy is deleted and the first avatar must return.
TEST_F(ProfileSceneTest, APictureOfTheirOwnGetsItsTileAndOutlivesTheOriginalUntilTheCopyGoesToo) {
  const std::string path = picture("me.pix");
  click("Canvas/TopBar/Avatar");
  typePath(path);
  EXPECT_FALSE(shown("Canvas/ProfileLayer/PathLayer"));
  // The built-in avatars have the numbers 0 to 3, so the player's own picture takes 4.
  EXPECT_EQ(engine::Settings::GetInt("DP"), 4);
  EXPECT_EQ(engine::Settings::GetString("userCustomAvatar"), path);
  const std::string shownPicture = sprite(profile().mainCanvas_myProfile_image);
  // rfind with position 0 tests for a prefix only. The rest of the sprite's name is left open, and
  // both images must share it.
  EXPECT_EQ(shownPicture.rfind("picture/", 0), 0u) << shownPicture;
  EXPECT_EQ(sprite(profile().myProfileImage), shownPicture);
  // Four avatars, the new picture and the add-picture tile make six.
  ASSERT_EQ(tiles().size(), 6u) << "the picture's tile appears at once";

  // The next visit: the picture's tile stands before the add-picture tile
  // and is the chosen one; the original may go, the copy stays.
  fs::remove(path);
  MediaSelector::Forget();
  load();
  ASSERT_EQ(tiles().size(), 6u);
  EXPECT_EQ(tiles().at(4)->GetComponent<AvatarItem>()->id, 4);
  EXPECT_EQ(tiles().back()->name, "AddPicture");
  EXPECT_TRUE(tinted(4));
  // The add-picture tile has moved from place 4 to place 5 and must not take the highlight with
  // it.
  EXPECT_FALSE(tinted(5));
  EXPECT_EQ(sprite(tiles().at(4)->FindChild("Picture")->GetComponent<engine::Image>()).rfind("picture/", 0),
            0u);

  // ... and the table shows it at the human's seat.
  engine::SceneManager::LoadScene("Game");
  step();
  step();
  ASSERT_NE(Player::instance, nullptr);
  EXPECT_EQ(sprite(Player::instance->playerImage).rfind("picture/", 0), 0u);

  // With the copy gone as well: the toast, the first avatar, no picture tile.
  fs::remove_all(dir_ / "data" / "avatars");
  MediaSelector::Forget();
  engine::LogCapture log;
  load();
  EXPECT_TRUE(log.contains(kFailureToast));
  // The fallback is also written to the settings, not just shown, so the lost picture is no longer
  // the stored choice.
  EXPECT_EQ(engine::Settings::GetInt("DP"), 0);
  EXPECT_EQ(sprite(profile().mainCanvas_myProfile_image), "avatar/0");
  EXPECT_EQ(tiles().size(), 5u);
  EXPECT_TRUE(tinted(0));
}

TEST_F(ProfileSceneTest, AFailedOrCancelledPickSaysSoOrKeepsTheAvatar) {
  click("Canvas/TopBar/Avatar");
  typePath(picture("mine.pix"));
  ASSERT_EQ(engine::Settings::GetInt("DP"), 4);
  {
    engine::LogCapture log;
    // This capture has its own block, so the check that no toast appeared covers the cancelled
    // pick alone.
    typePath("");
    EXPECT_EQ(engine::Settings::GetInt("DP"), 4) << "a cancelled pick keeps the picture";
    EXPECT_FALSE(log.contains(kFailureToast));
  }
  engine::LogCapture log;
  typePath((dir_ / "nothing-here.png").string());
  EXPECT_TRUE(log.contains(kFailureToast));
  // Unlike a cancelled pick, a failed one gives up the earlier picture too: the choice goes from 4
  // to 0.
  EXPECT_EQ(engine::Settings::GetInt("DP"), 0);
  EXPECT_EQ(sprite(profile().mainCanvas_myProfile_image), "avatar/0");
}

TEST_F(ProfileSceneTest, ANegativeStoredChoiceShowsTheFirstAvatar) {
  engine::Settings::SetInt("DP", -2);
  load();
  EXPECT_EQ(sprite(profile().mainCanvas_myProfile_image), "avatar/0");
  EXPECT_TRUE(tinted(0));
}

TEST_F(ProfileSceneTest, TheNameIsEditedAndAnEmptyNameIsKept) {
  click("Canvas/TopBar/Avatar");
  // An empty name is accepted and stored as it is. It comes second so that it has to replace
  // Rohan, both in the settings and in the two name texts.
  for (const std::string name : {"Rohan", ""}) {
    click("Canvas/ProfileLayer/Panel/Name/EditNameButton");
    ASSERT_TRUE(shown("Canvas/ProfileLayer/Panel/NameInput"));
    EXPECT_FALSE(shown("Canvas/ProfileLayer/Panel/Name"));
    auto* field = profile().nameInput->GetComponent<engine::InputField>();
    field->text = name;
    click("Canvas/ProfileLayer/Panel/NameInput/SaveNameButton");
    EXPECT_FALSE(shown("Canvas/ProfileLayer/Panel/NameInput"));
    EXPECT_EQ(UserPrefs::UserName.get(), name);
    EXPECT_EQ(profile().nameText->text, name);
    EXPECT_EQ(profile().mainCanvas_userName_text->text, name);
  }
}

}  // namespace

namespace {

TEST_F(ProfileSceneTest, TheStatisticsPageShowsTheStoredFiguresOfEveryTableAndMode) {
  StatsRules::Statistics stats;
  // Team 1 is the player's side. The list mixes wins and losses, has one mindikot for each side,
  // and includes a win with no stake.
  const StatsRules::DealOutcome deals[] = {
      {.seats = 4, .mode = StatsRules::kHide, .winnerTeam = 1, .mindikot = true, .tensTaken = 4, .stake = 1000},
      {.seats = 4, .mode = StatsRules::kHide, .winnerTeam = 2, .tensTaken = 1, .stake = 1000},
      {.seats = 6, .mode = StatsRules::kKatte, .winnerTeam = 1, .tensTaken = 7, .stake = 1'233'567},
      {.seats = 8, .mode = StatsRules::kKatte, .winnerTeam = 1, .tensTaken = 9, .stake = 0},
      {.seats = 8, .mode = StatsRules::kHide, .winnerTeam = 2, .mindikot = true, .tensTaken = 0, .stake = 50}};
  // The order of the deals matters for the longest run: win, loss, win, win, loss gives 2.
  for (const auto& d : deals) stats = StatsRules::Recorded(stats, d);
  engine::Settings::SetString(PlayerStatistics::kKey, StatsRules::Encode(stats));
  UserPrefs::Language = "Hindi";
  load();
  click("Canvas/TopBar/Avatar");
  EXPECT_FALSE(shown("Canvas/ProfileLayer/StatisticsLayer"));
  click("Canvas/ProfileLayer/Panel/StatisticsButton");
  ASSERT_TRUE(shown("Canvas/ProfileLayer/StatisticsLayer"));
  const UserProfileManager& p = profile();
  // Rows are the tables of 4, 6 and 8 seats, columns are hide and katte, and each cell is deals
  // won / deals played. The two hide deals with 4 seats, one won and one lost, give "1 / 2".
  const char* cells[3][2] = {{"1 / 2", "0 / 0"}, {"0 / 0", "1 / 1"}, {"0 / 1", "1 / 1"}};
  for (int table = 0; table < 3; ++table)
    for (int mode = 0; mode < 2; ++mode) EXPECT_EQ(p.statsTables[table][mode]->text, cells[table][mode]);
  EXPECT_EQ(p.statsMindikotsFor->text, "1");
  EXPECT_EQ(p.statsMindikotsAgainst->text, "1");
  // The tens are 4 + 1 + 7 + 9 + 0 = 21 over 5 deals, which is 4.2.
  EXPECT_EQ(p.statsTensPerDeal->text, "4.2");
  EXPECT_EQ(p.statsLongestRun->text, "2");
  // The won stakes are 1,000 + 1,233,567 + 0 = 1,234,567, written in Hindi with groups of two
  // digits above the thousands. The lost ones are 1,000 + 50 = 1,050.
  EXPECT_EQ(p.statsCoinsWon->text, "12,34,567") << "the language's digit grouping";
  EXPECT_EQ(p.statsCoinsLost->text, "1,050");
  // Only the statistics layer closes; the profile beneath it must stay open.
  click("Canvas/ProfileLayer/StatisticsLayer/Panel/CloseButton");
  EXPECT_FALSE(shown("Canvas/ProfileLayer/StatisticsLayer"));
  EXPECT_TRUE(shown("Canvas/ProfileLayer"));
}

TEST_F(ProfileSceneTest, DamagedStatisticsShowNoDealsAndAreLogged) {
  engine::Settings::SetString(PlayerStatistics::kKey, "1:7,x");
  // The capture starts before load(), so the message is caught whether it is logged while the menu
  // loads or when the page is opened.
  engine::LogCapture log;
  load();
  click("Canvas/TopBar/Avatar");
  click("Canvas/ProfileLayer/Panel/StatisticsButton");
  EXPECT_EQ(profile().statsTables[2][1]->text, "0 / 0");
  // With no deals there is nothing to divide by, and the average must read as 0.0.
  EXPECT_EQ(profile().statsTensPerDeal->text, "0.0");
  bool said = false;
  // One line containing this phrase is enough, so the rest of the message may change freely.
  for (const std::string& line : log.lines()) said = said || line.find("Stored Statistics") != std::string::npos;
  EXPECT_TRUE(said);
}

}  // namespace
