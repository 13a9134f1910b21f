/*
 * Shows an amount of gold and the gems asked for it, and runs the caller's action if the player
 * confirms. InitPanel fills both texts and stores the action, so it has to run before a confirming
 * tap can do more than close the panel.
 */
#include "engine/scene/component_registry.h"
#include "engine/text/format.h"
#include "engine/ui/text.h"
#include "menu/shell/menu_screens.h"
#include "ui/popup.h"

namespace qm {

/// Asks whether gems may make up for missing gold. It confirms at most once.
class GemConversionPanelController : public Popup, public GemConversionDialog {
 public:
  static void Describe(Schema<GemConversionPanelController>& schema) {
    using Self = GemConversionPanelController;
    schema.Field("goldTxt", &Self::goldTxt).Field("gemTxt", &Self::gemTxt);
    schema.Handler("OnClickConfirm", &Self::OnClickConfirm).Handler("OnClosePanel", &Self::OnClickClose);
  }

  void InitPanel(int gold, int gem, Action onConfirm) override {
    goldTxt->SetText(FormatN0(gold));
    gemTxt->SetText(FormatN0(gem));
    confirmCallback = std::move(onConfirm);
  }

 private:
  void OnClickConfirm() {
    // Closing begins before the callback runs, so a second tap during the closing ends here.
    if (IsClosing()) return;
    Close();
    if (confirmCallback) confirmCallback();
  }

  Ref<Text> goldTxt, gemTxt;
  Action confirmCallback;
};

QM_COMPONENT(GemConversionPanelController);

}  // namespace qm
