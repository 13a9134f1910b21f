/*
 * Draws a mailbox row from its mail record and passes a tap on to the mailbox through a static
 * signal.
 */
#include "rewards/mail/mail_item_controller.h"

#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/settings/reward_log_panel_controller.h"

namespace qm {
namespace {

constexpr float kReadOpacity = 0.5f;

}  // namespace

QM_COMPONENT(MailItemController);

void MailItemController::Describe(Schema<MailItemController>& schema) {
  using Self = MailItemController;
  schema.Field("titleTxt", &Self::titleTxt).Field("timeTxt", &Self::timeTxt);
  schema.Field("mailIconImg", &Self::mailIconImg).Field("rowImg", &Self::rowImg);
  schema.Field("mailIconSprites", &Self::mailIconSprites).Handler("OnClickMail", &Self::OnClickMail);
}

int MailIconIndex(std::string_view type) { return type == "normal" || type == "openlink" ? 0 : 1; }

// Keeps the shared record as well as drawing it, since the mailbox reads it back from the row on a
// tap and when it marks mails read.
void MailItemController::InitData(std::shared_ptr<MailData> mail, int mailIndex) {
  mailData = std::move(mail);
  index = mailIndex;
  titleTxt->SetText(mailData->title);
  timeTxt->SetText(ShortDate(mailData->ReceiveTime()));
  const int icon = MailIconIndex(mailData->type);
  // If the list holds too few pictures, the icon stays as it was: with one picture, a reward
  // mail's index 1 is out of range.
  if (icon < std::ssize(mailIconSprites)) mailIconImg->SetPicture(mailIconSprites[icon]);
  SetReadLook(mailData->read);
}

// Sets both looks explicitly, so a row that showed a read mail loses its grey when it is given an
// unread one.
void MailItemController::SetReadLook(bool read) {
  mailIconImg->SetGrey(read);
  rowImg->SetOpacity(read ? kReadOpacity : 1);
}

}  // namespace qm
