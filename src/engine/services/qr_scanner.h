#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace qm {

/// Reads QR codes. The desktop has no camera: it looks at pictures that are dropped onto the window.
class QrScanner {
 public:
  using Callback = std::function<void(const std::string&)>;

  /// Reports the text of each code it sees, until it is stopped.
  void Start(Callback callback) { onScanned = std::move(callback); }
  void Stop() { onScanned = nullptr; }
  bool Scanning() const { return onScanned != nullptr; }

  /// Does nothing while stopped, or when the file shows no code.
  void LookAt(const std::filesystem::path& picture) const;

 private:
  Callback onScanned;
};

}  // namespace qm
