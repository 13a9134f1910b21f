/*
 * Has the mails checked once when the menu's button starts, and opens the mailbox popup at a tap
 * without waiting for that check.
 */
#include "rewards/mail/mail_btn_controller.h"

#include "data/data_controller.h"
#include "engine/scene/component_registry.h"
#include "engine/serial/json.h"
#include "menu/shell/mng_menu.h"

namespace qm {
namespace {

Task<> CheckMail() {
  try {
    co_await Data().CheckMail();
  } catch (const JsonError&) {
    // An answer that cannot be read raises no badge.
  }
}

}  // namespace

QM_COMPONENT(MailBtnController);

void MailBtnController::Describe(Schema<MailBtnController>& schema) {
  schema.Field("mailBoxPanel", &MailBtnController::mailBoxPanel)
      .Handler("OnClickMailBtn", &MailBtnController::OnClickMailBtn);
}

// Not awaited, so an unreadable answer has to be caught inside `CheckMail`.
void MailBtnController::OnStart() { CheckMail(); }

void MailBtnController::OnClickMailBtn() { Menu().ShowPopup(mailBoxPanel); }

}  // namespace qm
