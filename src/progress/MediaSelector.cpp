/*
 * Turns a picked file path into the player's round avatar sprite and remembers the choice. A pick,
 * from the file dialog or the path field, ends in MediaPickCallback, which loads the file afresh
 * and then stores its path; later displays go through StoredPicture, which reads that path back.
 * Both meet in LoadPicture, which tries the sprite kept for the run, then the saved square copy,
 * then the original, while a fresh pick goes straight to the original. One sprite is kept at a
 * time, in a static record.
 */
#include "progress/MediaSelector.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/Application.h"
#include "engine/Dispatcher.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "progress/UserDP.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTitle = "Select Your Photo From Gallery";
constexpr const char* kCopyFolder = "avatars";

// The path and the sprite made from it change together, so a matching path means that the sprite
// belongs to it.
struct Kept {
  std::string path;
  engine::SpriteRef sprite;
};
Kept& kept() {
  static Kept k;
  return k;
}

std::string hashName(const std::string& s) {
  // The result names files that outlive the run: other numbers here would give every existing copy
  // a name that is no longer looked up.
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  char out[17];
  // Zero-padded to 16 digits, the name length by which writeCopy recognises older copies; `out`
  // has one more place for the terminator.
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
  return out;
}

std::optional<engine::Picture> readPicture(const std::string& path, std::string* why) {
  const auto fail = [why](std::string what) {
    if (why) *why = std::move(what);
    return std::nullopt;
  };
  const std::shared_ptr<engine::PictureCodec> codec = engine::PictureCodec::Get();
  if (!codec) return fail("no picture decoder");
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (ec || !fs::exists(status)) return fail("No File Found");
  if (!fs::is_regular_file(status)) return fail("not a regular file");
  // The size is checked before anything is read, so an oversized file costs no memory.
  const uintmax_t size = fs::file_size(path, ec);
  if (ec) return fail("cannot read the file");
  if (size > MediaSelector::kMaxFileBytes)
    return fail("the file has " + std::to_string(size) + " bytes: more than " +
                std::to_string(MediaSelector::kMaxFileBytes));
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("cannot open the file");
  // One byte more than the measured size: a file measured at exactly the limit that has grown
  // since then reads as kMaxFileBytes + 1 and is refused below.
  std::vector<uint8_t> bytes(std::size_t(size) + 1);
  in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
  // The read normally meets the end of the file before the buffer is full; gcount tells how much
  // really arrived.
  bytes.resize(std::size_t(in.gcount()));
  if (bytes.size() > MediaSelector::kMaxFileBytes) return fail("the file grew while it was read");
  std::string error;
  std::optional<engine::Picture> picture = codec->decode(bytes, MediaSelector::kMaxPixels, &error);
  if (!picture || !picture->valid()) return fail(error.empty() ? "not a picture" : error);
  return picture;
}

// Writes the copy beside the others, then removes the others: one copy is kept.
void writeCopy(const std::string& copyPath, const engine::Picture& square) {
  const std::shared_ptr<engine::PictureCodec> codec = engine::PictureCodec::Get();
  const std::vector<uint8_t> png = codec ? codec->encodePng(square) : std::vector<uint8_t>{};
  if (png.empty()) {
    engine::Log::Write("MediaSelector: the picture's copy cannot be encoded");
    return;
  }
  std::error_code ec;
  const fs::path target(copyPath);
  fs::create_directories(target.parent_path(), ec);
  // Written under another name and renamed when complete, so a failed write never leaves half a
  // picture under the name that LoadPicture reads.
  const fs::path temporary = target.string() + ".part";
  {
    // The surrounding block closes the stream before the file is renamed.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    if (!out.flush()) {
      engine::Log::Write("MediaSelector: cannot write the picture's copy " + copyPath);
      fs::remove(temporary, ec);
      return;
    }
  }
  fs::rename(temporary, target, ec);
  if (ec) {
    engine::Log::Write("MediaSelector: cannot write the picture's copy " + copyPath + ": " + ec.message());
    fs::remove(temporary, ec);
    return;
  }
  // Reached only once the new copy is in place, so a failed write keeps the old one. Just .png
  // files with a 16-character stem are removed; anything else in the folder stays.
  for (const fs::directory_entry& e : fs::directory_iterator(target.parent_path(), ec))
    if (e.path() != target && e.path().extension() == ".png" && e.path().stem().string().size() == 16)
      fs::remove(e.path(), ec);
}

void keep(const std::string& path, engine::SpriteRef sprite) {
  Kept& k = kept();
  // The previous sprite has to leave engine::Pictures before its name is overwritten in the
  // record. Keeping the same sprite again must not remove it.
  if (k.sprite && k.sprite != sprite) engine::Pictures::Remove(k.sprite->name);
  k = {path, std::move(sprite)};
}

void failed(const std::string& path, const std::string& why) {
  engine::Log::Write("Could not load the picture " + path + ": " + why);
  // Only the choice is reset; the path under "userCustomAvatar" is not touched.
  engine::Settings::SetInt("DP", 0);
  if (MediaSelector::failureNotice) MediaSelector::failureNotice();
}

}  // namespace

std::string MediaSelector::CopyPathOf(const std::string& original) {
  return (fs::path(engine::Application::persistentDataPath()) / kCopyFolder / (hashName(original) + ".png"))
      .string();
}

void MediaSelector::Forget() { keep({}, nullptr); }

std::optional<engine::Picture> MediaSelector::LoadPNG(const std::string& filePath, std::string* why) {
  std::string reason;
  std::optional<engine::Picture> picture = readPicture(filePath, &reason);
  // Compares with the exact text that readPicture gives for a missing file, so the two must change
  // together.
  if (!picture && reason == "No File Found") engine::Log::Write("No File Found");
  if (why) *why = reason;
  return picture;
}

engine::SpriteRef MediaSelector::LoadPicture(const std::string& imagePath, bool fresh, std::string* why) {
  if (imagePath.empty()) {
    if (why) *why = "no path";
    return nullptr;
  }
  // A kept sprite answers without touching the disk, even if the file has gone since.
  if (!fresh && kept().path == imagePath && kept().sprite) return kept().sprite;
  const std::string copy = CopyPathOf(imagePath);
  std::optional<engine::Picture> square;
  // The copy is named by the path, not by the contents, so a fresh pick passes it by: the file at
  // that path may have changed.
  if (!fresh) {
    // An absent or unreadable copy is no failure: no reason is recorded, and the original is tried
    // next.
    if (std::optional<engine::Picture> p = readPicture(copy, nullptr))
      square = engine::SquareOf(*p, kCopySide);
  }
  if (!square) {
    std::optional<engine::Picture> original = LoadPNG(imagePath, why);
    if (!original) return nullptr;
    square = engine::SquareOf(*original, kCopySide);
    // Saved while still square and before the pixels are moved out below. If saving fails, that is
    // only logged and the picture is still shown.
    writeCopy(copy, *square);
  }
  engine::SpriteRef sprite = engine::Pictures::Add(engine::RoundOf(std::move(*square)));
  if (!sprite) {
    if (why) *why = "not a picture";
    return nullptr;
  }
  // Comes after Add has succeeded, so a picture that fails leaves the earlier kept sprite in
  // place.
  keep(imagePath, sprite);
  return sprite;
}

engine::SpriteRef MediaSelector::StoredPicture() {
  const std::string path = engine::Settings::GetString("userCustomAvatar");
  // Headless: nothing can be decoded, and the choice stays as it is.
  if (!engine::PictureCodec::Get() && !(kept().sprite && kept().path == path)) return UserDP::getSprite(0);
  std::string why;
  if (engine::SpriteRef sprite = LoadPicture(path, false, &why)) return sprite;
  failed(path, why);
  return UserDP::getSprite(0);
}

void MediaSelector::SetUserProfilePic(engine::Image* userImage) {
  if (userImage) userImage->sprite = StoredPicture();
}

void MediaSelector::OnClickLoadImage() {
  std::shared_ptr<engine::FilePicker> picker = engine::FilePicker::Get();
  if (!picker) {
    if (pathPanel) pathPanel->SetActive(true);
    if (pathField) pathField->focused = true;
    return;
  }
  // The dialog runs on the picker's worker; its answer comes back to the frame loop.
  auto life = lifetime();
  // The picker's callback only queues work and touches no member. `life` is tested later on the
  // frame loop, so an answer for a component destroyed while the dialog was open is dropped.
  if (!picker->pickPicture(kTitle, [this, life](std::string path) {
        engine::MainThreadDispatcher::Enqueue([this, life, path = std::move(path)] {
          if (!life.expired()) MediaPickCallback(path);
        });
      }))
    engine::Log::Write("OnClickLoadImage: the file dialog is already open");
}

void MediaSelector::OnClickPathDone() {
  const std::string path = pathField ? pathField->text : std::string();
  if (pathPanel) pathPanel->SetActive(false);
  if (pathField) pathField->focused = false;
  // An empty field therefore ends like a cancelled dialog, with the avatar unchanged.
  MediaPickCallback(path);
}

void MediaSelector::MediaPickCallback(const std::string& path) {
  if (path.empty()) {
    engine::Log::Write("MediaPickCallback: no picture chosen; the avatar stays");
    return;
  }
  std::string why;
  if (!LoadPicture(path, true, &why)) {
    failed(path, why);
    if (UserDP::instance) UserDP::instance->setDp(0);
    return;
  }
  // Stored only after the picture has loaded, and before avatar 4 is chosen, because StoredPicture
  // finds that avatar's picture by this path.
  engine::Settings::SetString("userCustomAvatar", path);
  if (UserDP::instance) {
    UserDP::instance->setDp(4);
    UserDP::instance->SetupAvatars();
  } else {
    // With no UserDP to take the choice, it goes straight into the settings.
    engine::Settings::SetInt("DP", 4);
  }
}
