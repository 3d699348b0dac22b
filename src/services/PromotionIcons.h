#pragma once
// The promoted games' icons: read from their cached PNG files in the data
// folder, downloaded, and written back as PNG. Decoding and encoding go
// through the installed engine::PictureCodec (none: nothing decodes, and
// every icon stays empty).
//
// Limits: an icon file or download of more than kMaxIconBytes, or a picture
// of more than kMaxIconPixels, is refused. A cached file that cannot be
// decoded counts as missing: the icon is downloaded again and the file
// replaced.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Picture.h"
#include "engine/Sequence.h"

namespace Utils::MoreGames {

inline constexpr std::size_t kMaxIconBytes = 1024 * 1024;
inline constexpr std::size_t kMaxIconPixels = 512 * 512;

enum class IconFile { Missing, Broken, Read };

// The picture in the file at `path`; `state` says whether the file was there
// and could be read, and `error` why not.
std::optional<engine::Picture> ReadIconFile(const std::string& path, IconFile& state, std::string* error);
// Writes `picture` as PNG to `path` (through a temporary file renamed over
// it). False, with `error`, when it cannot.
bool WriteIconFile(const std::string& path, const engine::Picture& picture, std::string* error);
// `bytes` decoded within the limits.
std::optional<engine::Picture> DecodeIcon(const std::vector<uint8_t>& bytes, std::string* error);

// A GET of `address` with a body of at most `maxBytes`, as a sequence: true
// in `*ok` with the body in `*body`, or false with the reason in `*error`
// (the transport's error, or "HTTP <status>"). All must outlive the sequence.
engine::Sequence FetchBody(std::string address, std::size_t maxBytes, bool* ok, std::string* body,
                           std::string* error);

// Downloads the picture at `address` (http or https) as a sequence into
// `picture`, or leaves it empty and says why in `error`. Both must outlive
// the sequence (locals of the awaiting one).
engine::Sequence DownloadIcon(std::string address, std::optional<engine::Picture>* picture,
                              std::string* error);

// Hides `object` through its CanvasGroup (added when missing): transparent,
// not interactable, not hit by the pointer.
void HideGroup(engine::GameObject* object);

}  // namespace Utils::MoreGames
