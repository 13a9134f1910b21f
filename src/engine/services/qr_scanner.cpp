/*
 * Reads a dropped picture for a QR code and hands its text to the callback, if one is set.
 */
#include "engine/services/qr_scanner.h"

#include "engine/backend/qr_reader.h"
#include "engine/services/notify.h"

namespace qm {

void QrScanner::LookAt(const std::filesystem::path& picture) const {
  if (!Scanning()) return;
  if (const std::optional<std::string> text = ReadQrCode(picture)) {
    Notify(onScanned, *text);
  } else {
    Log::Warning("No QR code found in {}", picture.string());
  }
}

}  // namespace qm
