#pragma once

#include "menu/shell/menu_screens.h"
#include "ui/popup.h"

namespace qm {

class Button;
class Text;

/// Of several amounts the last one above 0 holds.
struct Price {
  int gold = 0;
  int gem = 0;
  int gmoxa = 0;
};

/// Asks before something is bought, in any scene. It answers once: with one of its callbacks, and then it closes.
class PurchaseConfirmPanelController : public Popup, public ConfirmationDialog {
 public:
  static void Describe(Schema<PurchaseConfirmPanelController>& schema);

  /// A price in gold that the player lacks is shown as all the gold and the gems that make up the rest.
  void InitData(std::string description, Price price, Action onConfirm, Action onCancel = {});
  /// Without a price.
  void Ask(std::string description, Action onConfirm, Action onCancel) override {
    InitData(std::move(description), {}, std::move(onConfirm), std::move(onCancel));
  }
  void OnClickConfirm() { Answer(confirmCallback); }
  void OnClickCancel() { Answer(cancelCallback); }

 private:
  void Answer(const Action& callback);

  Ref<Text> desTxt;
  /// Each lies in a row of its own, and the rows in the price area.
  Ref<Text> goldTxt, gemTxt, gmoxaTxt;
  Ref<Node> priceArea;
  Ref<Button> confirmBtn;
  Action confirmCallback, cancelCallback;
};

}  // namespace qm
