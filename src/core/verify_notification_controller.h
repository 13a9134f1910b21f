#pragma once

#include "core/ui_controller.h"

namespace qm {

class Text;

/// The one notice panel, owned by `UIController`.
class VerifyNotificationController : public Component {
 public:
  static void Describe(Schema<VerifyNotificationController>& schema);

  void InitVerifyPanel(NotifyType kind, std::string_view notifyStr, Action action);
  void InitSelectionPanel(std::string_view notifyStr, NotifyType kind, Action action);

 private:
  void Open(const Ref<Node>& buttonRow, std::string_view notifyStr, NotifyType kind, Action action);
  void OnClickVerify();
  Task<> OnClickClose();

  Ref<Text> notifyTxt, verifyBtnTxt, yesText, noText;
  Ref<Node> verifyBtn, selectionBtn;

  NotifyType type = NotifyType::Normal;
  Action callback;
  int noticeCount = 0;  ///< So that closing one notice never takes the next with it.
  bool closing = false;
};

}  // namespace qm
