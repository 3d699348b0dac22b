/*
 * Turns icon bytes from disk or the network into pictures and puts pictures back on disk as PNG.
 * Both incoming routes meet in DecodeIcon: ReadIconFile hands it a file's bytes and DownloadIcon
 * the body that FetchBody received, so the same limits hold for either source. The sequences write
 * their results through the caller's pointers once the request has ended. Linking a download to a
 * later write is left to the caller.
 */
#include "services/PromotionIcons.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "engine/Http.h"
#include "engine/ui/Widgets.h"

namespace Utils::MoreGames {

namespace fs = std::filesystem;

std::optional<engine::Picture> DecodeIcon(const std::vector<uint8_t>& bytes, std::string* error) {
  // The limit itself passes: 1048576 bytes go on to the decoder, 1048577 are refused before it
  // runs.
  if (bytes.size() > kMaxIconBytes) {
    if (error) *error = "the picture has more than " + std::to_string(kMaxIconBytes) + " bytes";
    return std::nullopt;
  }
  std::shared_ptr<engine::PictureCodec> codec = engine::PictureCodec::Get();
  if (!codec) {
    if (error) *error = "no picture decoder is installed";
    return std::nullopt;
  }
  std::string why;
  std::optional<engine::Picture> picture = codec->decode(bytes, kMaxIconPixels, &why);
  // A picture that comes back but is not valid is refused like none at all.
  if (!picture || !picture->valid()) {
    if (error) *error = why.empty() ? "the picture cannot be decoded" : why;
    return std::nullopt;
  }
  return picture;
}

std::optional<engine::Picture> ReadIconFile(const std::string& path, IconFile& state, std::string* error) {
  std::error_code ec;
  // The state runs behind the checks: Missing until the path proves to be a regular file, Broken
  // until its bytes have decoded, then Read. An early return thus leaves the right value. A
  // missing file sets no error text.
  state = IconFile::Missing;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  state = IconFile::Broken;
  const std::uintmax_t size = fs::file_size(path, ec);
  // The size is tested before the buffer is allocated, so an oversized file costs no memory.
  if (ec || size > kMaxIconBytes) {
    if (error) *error = ec ? "cannot read " + path : path + " is larger than an icon may be";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
  // A file that has shrunk since it was measured fails here; an empty one reads zero bytes and is
  // left to the decoder.
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()))) {
    if (error) *error = "cannot read " + path;
    return std::nullopt;
  }
  std::optional<engine::Picture> picture = DecodeIcon(bytes, error);
  if (picture) state = IconFile::Read;
  return picture;
}

bool WriteIconFile(const std::string& path, const engine::Picture& picture, std::string* error) {
  std::shared_ptr<engine::PictureCodec> codec = engine::PictureCodec::Get();
  // An absent codec and an empty encoding give the same empty vector, so one test refuses both
  // before the disk is touched.
  const std::vector<uint8_t> png = codec ? codec->encodePng(picture) : std::vector<uint8_t>{};
  if (png.empty()) {
    if (error) *error = "the picture cannot be encoded as PNG";
    return false;
  }
  // The process id keeps two processes off each other's file: icon.png in process 42 is written as
  // icon.png.tmp-42. It lies in the target's folder because a rename cannot cross filesystems.
  const std::string temp = path + ".tmp-" + std::to_string(getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // Flushing brings a failed open or a full disk to light here, while the old icon is still in
    // place. The end of the block closes the file before the rename.
    if (!out.flush()) {
      std::error_code ignored;
      fs::remove(temp, ignored);
      if (error) *error = "cannot write " + temp;
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  if (ec) {
    fs::remove(temp, ec);
    if (error) *error = "cannot replace " + path;
    return false;
  }
  return true;
}

engine::Sequence FetchBody(std::string address, std::size_t maxBytes, bool* ok, std::string* body,
                           std::string* error) {
  engine::HttpRequest request;
  request.url = std::move(address);
  request.maxResponseBytes = maxBytes;
  std::shared_ptr<engine::HttpOperation> op = engine::Http::Send(std::move(request));
  // The lambda holds a plain pointer; op stays in the coroutine's frame and keeps the operation
  // alive through the wait and while its response is read.
  co_await engine::WaitUntil([o = op.get()] { return o->isDone(); });
  const engine::HttpResponse& r = op->response();
  *ok = r.ok();
  if (*ok)
    *body = r.body;
  else
    *error = r.error.empty() ? "HTTP " + std::to_string(r.status) : r.error;
}

engine::Sequence DownloadIcon(std::string address, std::optional<engine::Picture>* picture,
                              std::string* error) {
  bool ok = false;
  std::string body;
  engine::Sequence fetch = FetchBody(std::move(address), kMaxIconBytes, &ok, &body, error);
  co_await std::move(fetch);
  // After a failed fetch the picture is untouched and the error is FetchBody's; after a good one
  // DecodeIcon decides both.
  if (ok) *picture = DecodeIcon(std::vector<uint8_t>(body.begin(), body.end()), error);
}

void HideGroup(engine::GameObject* object) {
  auto* group = object->GetComponent<engine::CanvasGroup>();
  // A group already there is reused, so repeated calls add no second one.
  if (!group) group = object->AddComponent<engine::CanvasGroup>();
  group->SetShown(false);
}

}  // namespace Utils::MoreGames
