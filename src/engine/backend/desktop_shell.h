#pragma once

#include <string>

#include "engine/services/device.h"

namespace qm {

/// The clipboard, the screen saver and the browser of the real desktop. It needs an open window.
class DesktopShell : public Shell {
 public:
  std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override;
  void SetKeepAwake(bool keepAwake) override;
  void OpenInBrowser(const std::string& url) override;
};

/// Whether any network interface but the loopback is up and has an address.
bool HasNetwork();

}  // namespace qm
