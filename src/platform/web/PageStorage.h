#pragma once
// The page's kept files: the game's data folder is a folder of the browser's
// file system that the page fills from IndexedDB before the game starts
// (page/pre.js) and copies back after each complete write of the stored
// settings. The copy runs in the background; copies asked for while one runs
// become one more copy after it.
#include <string>

namespace platform::web {

// Copies the data folder out to IndexedDB.
void SyncStoredFiles();

// The page's own origin ("http://127.0.0.1:8765"): the one address a page
// may always ask, so the connectivity probe asks its root.
std::string PageOrigin();

}  // namespace platform::web
