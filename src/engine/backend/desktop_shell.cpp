/*
 * Passes clipboard, screen saver and browser requests on to SDL, where a failed copy or opening is
 * logged and otherwise ignored, and looks through the system's interface list for a network.
 */
#include "engine/backend/desktop_shell.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

#include "engine/base/log.h"

namespace qm {

std::string DesktopShell::Clipboard() const {
  // SDL allocates the text, so it must be released with SDL_free; the returned string is a copy
  // made before that.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void DesktopShell::SetClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
}

void DesktopShell::SetKeepAwake(bool keepAwake) { keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void DesktopShell::OpenInBrowser(const std::string& url) {
  // SDL hands the address to the desktop's opener as one argument; no shell reads it.
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open the browser: {}", SDL_GetError());
}

bool HasNetwork() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return true;  // Let the request find out.
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // An interface can be listed without an address, in which case the pointer is null.
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    // Both flags are masked but only the running one may be left: a running loopback keeps both
    // and fails the comparison.
    const bool connected = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    if (connected && (family == AF_INET || family == AF_INET6)) return true;
  }
  return false;
}

}  // namespace qm
