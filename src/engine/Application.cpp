/*
 * Keeps the game's application state in one place and passes host services on to the installed
 * backend. The default backend stands in until setBackend is called, so the calls need no null
 * check.
 */
#include "engine/Application.h"

#include <filesystem>
#include <system_error>

namespace engine {
namespace {

struct AppState {
  // The fallback folder lies under the system's temporary directory. A host that wants files kept
  // elsewhere sets its path before the first persistentDataPath() call, which creates the folder.
  std::string dataPath = (std::filesystem::temp_directory_path() / "lanternrook").string();
  int targetFrameRate = 60;
  bool quitRequested = false;
  bool screenNeverSleeps = false;
  std::shared_ptr<ApplicationBackend> backend = std::make_shared<ApplicationBackend>();
};

AppState& state() {
  static AppState s;
  return s;
}

}  // namespace

std::string Application::productName() { return "Lantern Rook"; }
std::string Application::identifier() { return "com.lanternrook.game"; }
std::string Application::version() { return "0.1.0"; }
#ifdef __EMSCRIPTEN__
std::string Application::platform() { return "Web"; }
#else
std::string Application::platform() { return "Linux"; }
#endif

std::string Application::persistentDataPath() {
  // With an error code, a failed creation does not throw; the path is returned all the same, and a
  // caller learns of the failure when it uses the folder.
  std::error_code ec;
  std::filesystem::create_directories(state().dataPath, ec);
  return state().dataPath;
}
void Application::setPersistentDataPath(std::string path) { state().dataPath = std::move(path); }

NetworkReachability Application::internetReachability() { return state().backend->reachability(); }
void Application::OpenURL(const std::string& url, std::function<void()> failed) {
  state().backend->openURL(url, std::move(failed));
}
void Application::Quit() {
  // Set before the backend is called, so quitRequested() is already true inside its quit().
  state().quitRequested = true;
  state().backend->quit();
}
bool Application::canQuit() { return state().backend->canQuit(); }
ShareResult Application::Share(const ShareContent& content) { return state().backend->share(content); }
bool Application::quitRequested() { return state().quitRequested; }
void Application::resetQuit() { state().quitRequested = false; }
int Application::targetFrameRate() { return state().targetFrameRate; }
void Application::setTargetFrameRate(int fps) { state().targetFrameRate = fps; }
void Application::setScreenNeverSleeps(bool neverSleeps) {
  state().screenNeverSleeps = neverSleeps;
  state().backend->setScreenNeverSleeps(neverSleeps);
}
bool Application::screenNeverSleeps() { return state().screenNeverSleeps; }
void Application::setBackend(std::shared_ptr<ApplicationBackend> backend) {
  // Null brings back the default backend.
  state().backend = backend ? std::move(backend) : std::make_shared<ApplicationBackend>();
}

}  // namespace engine
