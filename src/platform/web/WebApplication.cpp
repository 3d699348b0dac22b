/*
 * Carries the engine's application requests to the browser through small JavaScript functions.
 * Strings cross as C pointers that the script decodes, and outcomes come back as small integers
 * that the methods turn into engine results. Sharing and the wake lock finish later through
 * promises, which no method here waits for.
 */
#include "platform/web/WebApplication.h"

#include <emscripten/emscripten.h>

#include "engine/Dispatcher.h"
#include "engine/Log.h"
#include "platform/sdl/DesktopApplication.h"

namespace platform::web {
namespace {

// 1 when the browser opened a tab for the address, 0 when it was blocked.
EM_JS(int, lr_open_url, (const char* url), {
  const w = window.open(UTF8ToString(url), "_blank");
  if (!w) return 0;
  try {
    // Cuts the new page's handle on this one, so that it cannot send the game's tab elsewhere.
    w.opener = null;
  } catch (e) {
  }
  return 1;
});

EM_JS(int, lr_online, (), { return navigator.onLine ? 1 : 0; });

// 2: the share sheet took it; 1: copied to the clipboard; 0: nothing could.
EM_JS(int, lr_share, (const char* title, const char* text, const char* link), {
  const data = {title : UTF8ToString(title), text : UTF8ToString(text)};
  const url = UTF8ToString(link);
  if (url) data.url = url;
  if (navigator.share && (!navigator.canShare || navigator.canShare(data))) {
    // The promise settles after this function has returned; the empty catch keeps a dismissed
    // sheet from surfacing as an unhandled rejection.
    navigator.share(data).catch(function() {});
    return 2;
  }
  const all = url ? data.text + " " + url : data.text;
  if (navigator.clipboard && window.isSecureContext) {
    navigator.clipboard.writeText(all).catch(function() {});
    return 1;
  }
  // A page on a plain http address (a phone on the same network) has no
  // clipboard interface: the old copy command still works after a tap.
  const area = document.createElement("textarea");
  area.value = all;
  area.style.position = "fixed";
  area.style.opacity = "0";
  document.body.appendChild(area);
  area.select();
  let copied = false;
  try {
    // The command copies the current selection, which is why the text area has to be in the
    // document and selected first.
    copied = document.execCommand("copy");
  } catch (e) {
  }
  document.body.removeChild(area);
  return copied ? 1 : 0;
});

EM_JS(void, lr_keep_awake, (int awake), {
  if (!navigator.wakeLock) return;
  if (!awake) {
    // Module holds the lock between calls, because only the lock object itself can release it.
    if (Module.lrWakeLock) Module.lrWakeLock.release().catch(function() {});
    Module.lrWakeLock = null;
    return;
  }
  navigator.wakeLock.request("screen").then(function(lock) { Module.lrWakeLock = lock; }).catch(function() {});
});

}  // namespace

void WebApplication::openURL(const std::string& url, std::function<void()> failed) {
  // The address is checked first, so a refused one never reaches window.open.
  if (!platform::sdl::DesktopApplication::IsOpenableUrl(url) || !lr_open_url(url.c_str())) {
    engine::Log::Write("cannot open " + url + ": not an http or https address, or the browser blocked the new tab");
    // Queued instead of called here, so `failed` does not run inside the caller's own openURL
    // call.
    if (failed) engine::MainThreadDispatcher::Enqueue(std::move(failed));
  }
}

engine::NetworkReachability WebApplication::reachability() const {
  // The script only tells online from offline, so any connection counts as a local network.
  return lr_online() ? engine::NetworkReachability::ViaLocalAreaNetwork : engine::NetworkReachability::NotReachable;
}

engine::ShareResult WebApplication::share(const engine::ShareContent& content) {
  const std::string title = content.title.empty() ? content.subject : content.title;
  switch (lr_share(title.c_str(), content.text.c_str(), content.link.c_str())) {
    case 2:
      return engine::ShareResult::Shared;
    case 1:
      return engine::ShareResult::Copied;
    default:
      engine::Log::Write("cannot share: the browser has neither a share sheet nor a clipboard for the page");
      return engine::ShareResult::Unavailable;
  }
}

void WebApplication::setScreenNeverSleeps(bool neverSleeps) { lr_keep_awake(neverSleeps ? 1 : 0); }

}  // namespace platform::web
