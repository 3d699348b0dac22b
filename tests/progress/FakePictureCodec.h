#pragma once
// A picture codec for tests without SDL: "PIX" + width + height (one byte
// each) + RGBA bytes. Anything else is refused, as a broken file would be.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Picture.h"
#include "progress/MediaSelector.h"
#include "support/ScratchFolder.h"

class FakePictureCodec final : public engine::PictureCodec {
 public:
  std::optional<engine::Picture> decode(const std::vector<uint8_t>& b, std::size_t maxPixels,
                                        std::string* error) const override {
    ++decodes;
    if (b.size() < 5 || std::memcmp(b.data(), "PIX", 3) != 0) {
      if (error) *error = "not a picture";
      return std::nullopt;
    }
    engine::Picture p;
    p.width = b[3];
    p.height = b[4];
    if (std::size_t(p.width) * std::size_t(p.height) > maxPixels) return std::nullopt;
    p.rgba.assign(b.begin() + 5, b.end());
    if (!p.valid()) return std::nullopt;
    return p;
  }
  std::vector<uint8_t> encodePng(const engine::Picture& p) const override { return Bytes(p); }

  static std::vector<uint8_t> Bytes(const engine::Picture& p) {
    std::vector<uint8_t> b = {'P', 'I', 'X', uint8_t(p.width), uint8_t(p.height)};
    b.insert(b.end(), p.rgba.begin(), p.rgba.end());
    return b;
  }
  // A picture of one colour.
  static engine::Picture Plain(int w, int h, uint8_t r, uint8_t g, uint8_t bl) {
    engine::Picture p;
    p.width = w;
    p.height = h;
    for (int i = 0; i < w * h; ++i) p.rgba.insert(p.rgba.end(), {r, g, bl, 255});
    return p;
  }
  static void Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  mutable int decodes = 0;
};

// While it lives: the fake codec installed, the data folder in a scratch
// folder ("data" below `folder`), and no picture kept from before.
class FakePictureScope {
 public:
  explicit FakePictureScope(const std::string& prefix)
      : folder(prefix),
        codec(std::make_shared<FakePictureCodec>()),
        previousData_(engine::Application::persistentDataPath()) {
    std::filesystem::create_directories(folder.path() / "data");
    engine::Application::setPersistentDataPath((folder.path() / "data").string());
    engine::PictureCodec::Set(codec);
    MediaSelector::Forget();
  }
  ~FakePictureScope() {
    MediaSelector::Forget();
    engine::PictureCodec::Set(nullptr);
    engine::Application::setPersistentDataPath(previousData_);
  }
  // A plain picture file in the folder; returns its path.
  std::string picture(const std::string& name, int w = 8, int h = 8) const {
    const std::filesystem::path p = folder.path() / name;
    FakePictureCodec::Write(p, FakePictureCodec::Bytes(FakePictureCodec::Plain(w, h, 30, 90, 200)));
    return p.string();
  }

  ScratchFolder folder;
  std::shared_ptr<FakePictureCodec> codec;

 private:
  std::string previousData_;
};
