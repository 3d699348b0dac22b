/*
 * Reaches from C++ into the page's script: one call asks the page to save its files, the other
 * brings its origin back as a string.
 */
#include "platform/web/PageStorage.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

namespace platform::web {
namespace {

EM_JS(void, lr_sync_files, (), {
  if (Module.lrSyncFiles) Module.lrSyncFiles();
});

EM_JS(char*, lr_page_origin, (), {
  const origin = String(location.origin);
  const size = lengthBytesUTF8(origin) + 1;
  const text = _malloc(size);
  stringToUTF8(origin, text, size);
  return text;
});

}  // namespace

void SyncStoredFiles() { lr_sync_files(); }

std::string PageOrigin() {
  // The script allocates this text with _malloc, so it is freed here after std::string has copied
  // it.
  std::unique_ptr<char, decltype(&std::free)> origin(lr_page_origin(), &std::free);
  return origin ? origin.get() : "";
}

}  // namespace platform::web
