// The player's own picture without a window: read once within its limits,
// copied into the data folder, and what each failure leaves behind.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "progress/FakePictureCodec.h"
#include "progress/MediaSelector.h"
#include "progress/UserDP.h"
#include "shell/ShellFixture.h"

namespace {

namespace fs = std::filesystem;

class MediaSelectorTest : public ShellTest {
 protected:
  // The shell comes up first and goes down last, because the picture scope and the notice are set
  // up on top of it.
  void SetUp() override {
    ShellTest::SetUp();
    scope_ = std::make_unique<FakePictureScope>("lr-media");
    dir_ = scope_->folder.path();
    codec_ = scope_->codec;
    // The static callback holds a pointer to this fixture. TearDown clears it before the fixture
    // goes, or a later failure would call into a destroyed object.
    MediaSelector::failureNotice = [this] { ++notices_; };
  }
  void TearDown() override {
    MediaSelector::failureNotice = nullptr;
    scope_.reset();
    ShellTest::TearDown();
  }
  std::string picture(const std::string& name, int w = 40, int h = 20) { return scope_->picture(name, w, h); }
  static MediaSelector* selector() {
    return engine::GameObject::Create("Gallery")->AddComponent<MediaSelector>();
  }

  std::unique_ptr<FakePictureScope> scope_;
  fs::path dir_;
  std::shared_ptr<FakePictureCodec> codec_;
  int notices_ = 0;
};

TEST_F(MediaSelectorTest, APickIsShownStoredAndCopiedAsASquareThatOutlivesTheOriginal) {
  const std::string path = picture("holiday.pix", 40, 20);
  selector()->MediaPickCallback(path);
  // 4 is the choice that stands for the player's own picture; the smaller numbers are the built-in
  // avatars.
  EXPECT_EQ(engine::Settings::GetInt("DP"), 4);
  EXPECT_EQ(engine::Settings::GetString("userCustomAvatar"), path);
  EXPECT_EQ(notices_, 0);

  engine::SpriteRef shown = MediaSelector::StoredPicture();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->name.rfind("picture/", 0), 0u);
  EXPECT_EQ(shown->size.x, 20) << "the centre square of a 40 x 20 picture";
  // The count is compared with itself, not with a fixed number, so the test does not depend on how
  // often the pick decoded the file.
  const int decodes = codec_->decodes;
  MediaSelector::StoredPicture();
  EXPECT_EQ(codec_->decodes, decodes) << "decoded once for the run";

  const fs::path copy = MediaSelector::CopyPathOf(path);
  ASSERT_TRUE(fs::is_regular_file(copy));
  EXPECT_EQ(copy.parent_path(), dir_ / "data" / "avatars");
  // With the original deleted and the picture in memory forgotten, only the copy can supply the
  // next one.
  fs::remove(path);
  MediaSelector::Forget();  // a restart
  ASSERT_NE(MediaSelector::StoredPicture(), nullptr);
  EXPECT_EQ(engine::Settings::GetInt("DP"), 4) << "shown from the copy";
  EXPECT_EQ(notices_, 0);

  // Now both files are gone: the choice falls back to the first avatar, and the player is told
  // once.
  fs::remove(copy);
  MediaSelector::Forget();
  EXPECT_EQ(MediaSelector::StoredPicture(), UserDP::getSprite(0));
  EXPECT_EQ(engine::Settings::GetInt("DP"), 0);
  EXPECT_EQ(notices_, 1);
}

TEST_F(MediaSelectorTest, ACancelledPickKeepsTheWorkingPicture) {
  MediaSelector* media = selector();
  const std::string path = picture("mine.pix");
  media->MediaPickCallback(path);
  // A dialog closed without a choice is no failure: no notice, and the earlier pick stays stored.
  media->MediaPickCallback("");
  EXPECT_EQ(engine::Settings::GetInt("DP"), 4);
  EXPECT_EQ(engine::Settings::GetString("userCustomAvatar"), path);
  EXPECT_EQ(notices_, 0);
}

TEST_F(MediaSelectorTest, FilesThatCannotBeShownGiveTheNoticeAndTheFirstAvatar) {
  const fs::path big = dir_ / "big.pix";
  FakePictureCodec::Write(big, FakePictureCodec::Bytes(FakePictureCodec::Plain(2, 2, 1, 2, 3)));
  // One byte over the limit, the smallest size that must be refused.
  fs::resize_file(big, MediaSelector::kMaxFileBytes + 1);  // sparse: costs no disk
  const fs::path fifo = dir_ / "pipe.pix";
  // Nothing writes to this pipe, so an attempt to read it as a file would block and hang the test.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path broken = dir_ / "broken.pix";
  // The header promises 9 x 9 pixels, which is 324 bytes of RGBA, but only 3 bytes follow.
  FakePictureCodec::Write(broken, {'P', 'I', 'X', 9, 9, 1, 2, 3});

  const struct {
    const char* what;
    std::string path;
  } cases[] = {{"missing", (dir_ / "gone.pix").string()},
               {"a folder", dir_.string()},
               {"a pipe, never read", fifo.string()},
               {"over the byte limit", big.string()},
               {"undecodable", broken.string()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting from avatar 2 shows that the failed pick itself set the choice back to 0.
    engine::Settings::SetInt("DP", 2);
    notices_ = 0;
    engine::LogCapture log;
    selector()->MediaPickCallback(c.path);
    EXPECT_EQ(notices_, 1);
    EXPECT_EQ(engine::Settings::GetInt("DP"), 0);
    EXPECT_EQ(engine::Settings::GetString("userCustomAvatar"), "") << "a failed pick is not stored";
  }
}

TEST_F(MediaSelectorTest, WithoutADecoderTheFirstAvatarStandsInAndTheChoiceStays) {
  const std::string path = picture("kept.pix");
  selector()->MediaPickCallback(path);
  // Without this the picture kept in memory would be returned and the absent decoder would go
  // unnoticed.
  MediaSelector::Forget();
  engine::PictureCodec::Set(nullptr);
  EXPECT_EQ(MediaSelector::StoredPicture(), UserDP::getSprite(0));
  // Unlike a lost file, a missing decoder says nothing about the picture, so the choice is kept
  // and no notice is given.
  EXPECT_EQ(engine::Settings::GetInt("DP"), 4);
  EXPECT_EQ(notices_, 0);
}

// A dialog that answers from its own thread, as the desktop's does.
class ThreadedPicker final : public engine::FilePicker {
 public:
  explicit ThreadedPicker(std::string answer) : answer_(std::move(answer)) {}
  bool pickPicture(const std::string&, std::function<void(std::string)> done) override {
    // Joining at once means the answer has arrived, from another thread, before this call returns.
    // The test therefore has no race, yet still shows that the answer is not applied on the thread
    // that brings it.
    std::thread([done = std::move(done), a = answer_] { done(a); }).join();
    ++opened;
    return true;
  }
  int opened = 0;

 private:
  std::string answer_;
};

TEST_F(MediaSelectorTest, TheDialogsAnswerReachesTheFrameLoopAndNothingOnceTheSelectorIsGone) {
  const std::string path = picture("chosen.pix");
  auto picker = std::make_shared<ThreadedPicker>(path);
  engine::FilePicker::Set(picker);
  MediaSelector* media = selector();
  media->OnClickLoadImage();
  EXPECT_EQ(engine::Settings::GetInt("DP"), 0) << "the answer waits for the frame loop";
  // One frame is enough for the waiting answer to be applied.
  step();
  EXPECT_EQ(engine::Settings::GetInt("DP"), 4);
  EXPECT_EQ(engine::Settings::GetString("userCustomAvatar"), path);

  engine::Settings::SetInt("DP", 1);
  media->OnClickLoadImage();
  // Destroyed while its second answer is still waiting. The next frame must drop that answer and
  // leave avatar 1 chosen.
  engine::GameObject::DestroyImmediate(media->gameObject());
  step();
  EXPECT_EQ(engine::Settings::GetInt("DP"), 1);
  EXPECT_EQ(picker->opened, 2);
  // The picker is global, so it is removed before other tests run.
  engine::FilePicker::Set(nullptr);
}

TEST(UserDPChoiceTest, AStoredChoiceThatIsNoAvatarReadsAsTheFirst) {
  auto previous = engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
  // Choice 4 holds only when a picture path is stored with it. Values outside the range, such as
  // -3 and 7, read as 0 with or without a path.
  const struct {
    int stored;
    std::string picture;
    int read;
  } cases[] = {{2, "", 2}, {-3, "", 0}, {7, "/p.png", 0}, {4, "", 0}, {4, "/p.png", 4}};
  for (const auto& c : cases) {
    // Both settings are written in every round, so a case does not inherit the path of the one
    // before.
    engine::Settings::SetInt("DP", c.stored);
    engine::Settings::SetString("userCustomAvatar", c.picture);
    EXPECT_EQ(UserDP::Choice(), c.read) << c.stored << " " << c.picture;
  }
  engine::Settings::SetStore(previous);
}

}  // namespace
