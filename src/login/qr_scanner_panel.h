#pragma once

#include "ui/popup.h"

namespace qm {

/// The panel that reads a QR code and has the server link the account to what it stands for. The menu makes it under
/// its overlay canvas. A link reloads the menu; a refusal or a failure closes the panel.
class QRScanner : public Popup {
 public:
  static void Describe(Schema<QRScanner>& schema);

  void OnClickClose() override;

 private:
  void OnStart() override { StartRoutine(StartScanning()); }
  void OnDisable() override { StopScanning(); }
  Routine StartScanning();
  void StopScanning();

  void Link(const std::string& qrcodeStr);
  Task<> LinkAccountTask(std::string qrcodeStr);
  void OnLinkAnswered(const std::string& text);
};

}  // namespace qm
