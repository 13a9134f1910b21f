#pragma once

#include "ui/popup.h"

namespace qm {

class InputField;
class Text;

/// Changes the player's name: the first time for nothing, then for gems. It closes however the request ends.
class RenamePopupController : public Popup {
 public:
  static void Describe(Schema<RenamePopupController>& schema);

  /// After a new name has been booked.
  static inline Signal<> onClickRename;

  void InitData();

 private:
  Task<> OnClickChangeName();
  void OnClickChangeNameByGem();

  Ref<InputField> nameIpf;
  Ref<Text> placeholderTxt, priceTxt;
  Ref<Node> freeBtn, feeBtn;
  bool isSending = false;
};

}  // namespace qm
