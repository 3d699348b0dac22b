#pragma once
// Application information and services the game asks of its host: product
// name, package identifier, version, the persistent data folder, network
// reachability, opening an address, quitting and the target frame rate.
// The host (desktop app, simulator, tests) installs a backend; the default one
// does nothing and reports no network.
#include <functional>
#include <memory>
#include <string>

namespace engine {

// What a share action hands to the system: a subject and title for the
// dialog, the message and a link.
struct ShareContent {
  std::string subject;
  std::string title;
  std::string text;
  std::string link;
};

enum class ShareResult {
  Shared,       // a share dialog took it
  Copied,       // the text and link went to the clipboard
  Unavailable,  // nothing could take it
};

enum class NetworkReachability { NotReachable = 0, ViaCarrierDataNetwork = 1, ViaLocalAreaNetwork = 2 };

class ApplicationBackend {
 public:
  virtual ~ApplicationBackend() = default;
  // Opens `url` in the user's browser. When it cannot be opened (refused, no
  // opener, the opener failed) runs `failed` on the main thread: inside the
  // call or through the main-thread dispatcher, so `failed` must not point at
  // anything a scene change may remove.
  virtual void openURL(const std::string& url, std::function<void()> failed) {
    (void)url;
    (void)failed;
  }
  virtual void quit() {}
  // False where the game cannot end itself (a page in a browser): the game
  // then offers no way to quit.
  virtual bool canQuit() const { return true; }
  virtual NetworkReachability reachability() const { return NetworkReachability::NotReachable; }
  virtual void setScreenNeverSleeps(bool neverSleeps) { (void)neverSleeps; }
  virtual ShareResult share(const ShareContent& content) {
    (void)content;
    return ShareResult::Unavailable;
  }
};

class Application {
 public:
  static std::string productName();
  static std::string identifier();
  static std::string version();
  static std::string platform();
  // Folder for files the game keeps between runs; created on demand.
  static std::string persistentDataPath();
  static void setPersistentDataPath(std::string path);
  static NetworkReachability internetReachability();
  // `failed` runs on the main thread when the address could not be opened.
  static void OpenURL(const std::string& url, std::function<void()> failed = {});
  static void Quit();
  // Whether Quit() can end the game here (not in a browser).
  static bool canQuit();
  static ShareResult Share(const ShareContent& content);
  static bool quitRequested();
  // Clears a quit request (a new run of the host in the same process).
  static void resetQuit();
  static int targetFrameRate();
  static void setTargetFrameRate(int fps);
  // Keeps the screen (and screen saver) from dimming while the game runs.
  static void setScreenNeverSleeps(bool neverSleeps);
  static bool screenNeverSleeps();
  static void setBackend(std::shared_ptr<ApplicationBackend> backend);
};

}  // namespace engine
