/*
 * Connects the engine's application requests to the desktop. An address is checked, handed to the
 * opener as a child process and watched by a detached thread, which passes a failure back through
 * the main thread's dispatcher. Sharing, the screen saver and reachability are answered at once
 * from SDL and the system's interface list.
 */
#include "platform/sdl/DesktopApplication.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <cctype>
#include <cstring>
#include <thread>

#include "engine/Dispatcher.h"
#include "engine/Log.h"

extern char** environ;

namespace platform::sdl {

bool DesktopApplication::IsOpenableUrl(const std::string& url) {
  if (url.size() > 4096) return false;
  std::string scheme;
  const size_t colon = url.find("://");
  if (colon == std::string::npos) return false;
  for (size_t i = 0; i < colon; ++i) scheme += char(std::tolower(static_cast<unsigned char>(url[i])));
  if (scheme != "http" && scheme != "https") return false;
  if (url.size() == colon + 3) return false;  // no host
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F) return false;
  return true;
}

// `failed` may run before this returns (refused address, opener not started) or later from the
// dispatcher, so callers must cope with both.
void DesktopApplication::openURL(const std::string& url, std::function<void()> failed) {
  if (!IsOpenableUrl(url)) {
    engine::Log::Write("not opening \"" + url + "\": only http and https addresses are opened");
    if (failed) failed();
    return;
  }
  std::string program = opener;
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, which is why rc and not errno goes to strerror.
  const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    engine::Log::Write("cannot open " + url + ": " + program + " failed to start (" + std::strerror(rc) +
                       "); install xdg-utils and a web browser");
    if (failed) failed();
    return;
  }
  // Reaped in the background so it leaves no zombie; an opener that exits
  // with a failure (no browser) is reported on the main thread.
  std::thread([pid, program, url, failed = std::move(failed)] {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    engine::MainThreadDispatcher::Enqueue([program, url, failed] {
      engine::Log::Write("cannot open " + url + ": " + program +
                         " failed; install a web browser or set one as the default");
      if (failed) failed();
    });
  }).detach();
}

engine::ShareResult DesktopApplication::share(const engine::ShareContent& content) {
  std::string text = content.text;
  if (!content.link.empty()) text += (text.empty() ? "" : " ") + content.link;
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    engine::Log::Write(std::string("cannot share: the clipboard refused the text (") + SDL_GetError() + ")");
    return engine::ShareResult::Unavailable;
  }
  return engine::ShareResult::Copied;
}

void DesktopApplication::setScreenNeverSleeps(bool neverSleeps) {
  if (neverSleeps)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

// Tells only that some interface is up with an IP address, not that the internet answers. Wired
// and wireless links give the same result.
engine::NetworkReachability DesktopApplication::reachability() const {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return engine::NetworkReachability::NotReachable;
  bool up = false;
  for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
    // The list has one entry per address, and ifa_addr may be null, so that is tested before the
    // family is read.
    if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_UP) ||
        !(i->ifa_flags & IFF_RUNNING))
      continue;
    up = i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6;
  }
  freeifaddrs(list);
  return up ? engine::NetworkReachability::ViaLocalAreaNetwork : engine::NetworkReachability::NotReachable;
}

}  // namespace platform::sdl
