#pragma once
// The player's own picture. It is chosen in the desktop's file dialog where
// one is installed or the browser's file chooser (engine::FilePicker), else
// typed into the profile's path field. A chosen file is read once: only a
// regular file, at most kMaxFileBytes and kMaxPixels; its centre square is
// kept, kCopySide pixels at most, as a copy in the data folder ("avatars/<hash of the path>.png"), so
// that the avatar still shows after the original is moved or deleted. The
// decoded picture is kept for the run, round like the built-in avatars; every
// display shows that sprite.
//
// "userCustomAvatar" holds the chosen file's path, "DP" = 4 while it is the
// avatar. A picture that cannot be shown any more gives the failure notice,
// "DP" = 0 and the first built-in avatar. With no picture decoder installed
// (headless runs) nothing is decoded and the first built-in avatar stands in,
// leaving the stored choice alone.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Picture.h"
#include "engine/Singleton.h"
#include "engine/ui/Widgets.h"

class MediaSelector : public engine::Component, public engine::Singleton<MediaSelector> {
 public:
  static constexpr std::size_t kMaxFileBytes = std::size_t(32) << 20;
  static constexpr std::size_t kMaxPixels = 24'000'000;
  static constexpr int kCopySide = 512;

  // The path field, for a desktop without a file dialog (optional).
  engine::GameObject* pathPanel = nullptr;
  engine::InputField* pathField = nullptr;

  // Said to the player when a picture cannot be loaded (the panels install
  // a toast); may be empty.
  static inline std::function<void()> failureNotice;

  // Opens the file dialog, or the path field when there is none.
  void OnClickLoadImage();
  // The path field's "open": picks the typed path and hides the field.
  void OnClickPathDone();
  // A finished pick. An empty path (a cancelled dialog) changes nothing.
  // Otherwise the file is read afresh: shown, stored and copied, or the
  // failure notice with "DP" = 0.
  void MediaPickCallback(const std::string& path);

  // The sprite of the picture at `imagePath`: kept from earlier in the run,
  // else from its copy, else from the file itself (which then gets its copy).
  // `fresh` skips the kept sprite and the copy. Null when it cannot be read
  // (`why` says why).
  static engine::SpriteRef LoadPicture(const std::string& imagePath, bool fresh = false,
                                       std::string* why = nullptr);
  // The pixels of the PNG or JPEG file at `filePath`, within the limits.
  static std::optional<engine::Picture> LoadPNG(const std::string& filePath, std::string* why = nullptr);
  // Shows the stored picture in `userImage` (the first built-in avatar when
  // it cannot be shown).
  static void SetUserProfilePic(engine::Image* userImage);
  // The sprite of the stored picture, as SetUserProfilePic shows it.
  static engine::SpriteRef StoredPicture();

  // Where the copy of the picture at `original` is kept.
  static std::string CopyPathOf(const std::string& original);
  // Drops the picture kept for the run (as a restart does).
  static void Forget();

 protected:
  void Awake() override { MakeSingleton(this); }
  void OnCloned(const engine::CloneMap& map) override {
    map.remap(pathPanel);
    map.remap(pathField);
  }
};
