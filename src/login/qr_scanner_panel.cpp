/*
 * Runs the device's QR scanner while the panel is open and sends what it reads to the server,
 * which links the account. Every way of closing goes through StopScanning, so the scanner does not
 * outlast the panel.
 */
#include "login/qr_scanner_panel.h"

#include "core/constants_data.h"
#include "core/ui_controller.h"
#include "engine/scene/component_registry.h"
#include "engine/services/services.h"
#include "network/api_controller.h"

namespace qm {
namespace {

constexpr double kOpeningSeconds = 0.2;

}  // namespace

QM_COMPONENT(QRScanner);

void QRScanner::Describe(Schema<QRScanner>& schema) { schema.Base<Popup>(); }

void QRScanner::OnClickClose() {
  // A tap, a refusal and a failed request all lead here, possibly one after another; only the
  // first closes the panel.
  if (IsClosing() || IsDestroyed()) return;
  StopScanning();
  Close();
}

Routine QRScanner::StartScanning() {
  co_await Seconds(kOpeningSeconds);
  Platform().qrScanner.Start([panel = Ref<QRScanner>(this)](const std::string& text) { panel->Link(text); });
}

void QRScanner::StopScanning() {
  // The routines go first: a start still waiting out its 0.2 seconds would otherwise switch the
  // scanner on after the stop.
  StopAllRoutines();
  Platform().qrScanner.Stop();
}

// The text may be a credential, so it is not logged.
void QRScanner::Link(const std::string& qrcodeStr) {
  if (!qrcodeStr.empty()) LinkAccountTask(qrcodeStr);
}

// Takes the text by value, because the scanner's string need not live until the answer comes.
Task<> QRScanner::LinkAccountTask(std::string qrcodeStr) {
  co_await Api().GetDataFromServer(
      Subdirectory::LinkAccount / qrcodeStr, [&](const std::string& text) { OnLinkAnswered(text); },
      [&] { OnClickClose(); });
}

void QRScanner::OnLinkAnswered(const std::string& text) {
  const auto answer = ReadAnswer<std::string>(text);
  if (!answer) return;
  if (answer->Succeeded()) return Loader().LoadScene(ConstantsData::MENU_SCENE);
  Ui().ShowError(ConstantsData::ER_SCAN);
  OnClickClose();
}

}  // namespace qm
