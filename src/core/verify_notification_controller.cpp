/*
 * Fills, shows and closes the single notice panel. Both Init methods set button labels and end in
 * Open, which stores the kind and the callback that a click reads later. A new notice can overtake
 * a running callback or a closing animation, so both compare noticeCount from before with its
 * value afterwards and leave a newer notice alone.
 */
#include "core/verify_notification_controller.h"

#include "engine/animation/animator.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

constexpr int kCloseMilliseconds = 210;
constexpr char kOk[] = "Common/common_notice_ok";
constexpr char kUpdate[] = "Common/common_notice_update";
constexpr char kNo[] = "Common/common_notice_no";

}  // namespace

QM_COMPONENT(VerifyNotificationController);

void VerifyNotificationController::Describe(Schema<VerifyNotificationController>& schema) {
  using Self = VerifyNotificationController;
  schema.Field("notifyTxt", &Self::notifyTxt)
      .Field("verifyBtn", &Self::verifyBtn)
      .Field("selectionBtn", &Self::selectionBtn)
      .Field("verifyBtnTxt", &Self::verifyBtnTxt)
      .Field("yesText", &Self::yesText)
      .Field("noText", &Self::noText)
      .Handler("OnClickVerify", &Self::OnClickVerify)
      .Handler("OnClickClose", &Self::OnClickClose);
}

void VerifyNotificationController::InitVerifyPanel(NotifyType kind, std::string_view notifyStr, Action action) {
  if (kind != NotifyType::Update) verifyBtnTxt->SetKey(kind == NotifyType::Normal ? kOk : kUpdate);
  Open(verifyBtn, notifyStr, kind, std::move(action));
}

void VerifyNotificationController::InitSelectionPanel(std::string_view notifyStr, NotifyType kind, Action action) {
  // Other kinds keep the labels that the two buttons already have.
  if (kind == NotifyType::Update) {
    yesText->SetKey(kUpdate);
    noText->SetKey(kNo);
  }
  Open(selectionBtn, notifyStr, kind, std::move(action));
}

void VerifyNotificationController::Open(const Ref<Node>& buttonRow, std::string_view notifyStr, NotifyType kind,
                                        Action action) {
  verifyBtn->SetActive(buttonRow == verifyBtn);
  selectionBtn->SetActive(buttonRow == selectionBtn);
  notifyTxt->SetText(std::string(notifyStr));
  type = kind;
  callback = std::move(action);
  ++noticeCount;
  // An overtaken close returns without resetting closing, so it is reset here. If notice 4 is
  // closing when 5 opens, the close wakes after its 210 ms, finds 4 != 5 and leaves the panel
  // active.
  if (std::exchange(closing, false)) Get<Animator>()->Play("On");
  SetActive(true);
}

void VerifyNotificationController::OnClickVerify() {
  if (closing) return;
  const int notice = noticeCount;
  if (const Action action = callback) action();  // A copy, since the action may show another notice.
  // A forced notice stays, so its button can run the action again.
  if (notice == noticeCount && type != NotifyType::ForceUpdate) OnClickClose();
}

Task<> VerifyNotificationController::OnClickClose() {
  if (std::exchange(closing, true)) co_return;
  const int notice = noticeCount;
  Get<Animator>()->Play("Off");
  co_await Delay(kCloseMilliseconds);
  // Open has already cleared closing, and the newer notice may have set it again for its own
  // close.
  if (notice != noticeCount) co_return;
  closing = false;
  SetActive(false);
}

}  // namespace qm
