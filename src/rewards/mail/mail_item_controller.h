#pragma once

#include <memory>
#include <vector>

#include "data/records/recurring/mail_data.h"
#include "engine/draw/picture.h"
#include "engine/scene/component.h"

namespace qm {

class Image;
class Text;

/// One row of the mailbox: a mail's title, its date and the icon of its kind, greyed once the mail is read.
class MailItemController : public Component {
 public:
  static void Describe(Schema<MailItemController>& schema);

  /// Whichever row is tapped, in any mailbox.
  static inline Signal<Ref<MailItemController>> onClickReadMail;

  void InitData(std::shared_ptr<MailData> mail, int mailIndex);
  void SetReadLook(bool read);
  void OnClickMail() { onClickReadMail.Emit(this); }

  int GetIndex() const { return index; }
  const std::shared_ptr<MailData>& GetMailData() const { return mailData; }

 private:
  Ref<Text> titleTxt, timeTxt;
  Ref<Image> mailIconImg, rowImg;
  /// Plain and link mails, then reward mails.
  std::vector<Picture> mailIconSprites;
  std::shared_ptr<MailData> mailData;
  int index = 0;
};

/// The picture of a mail's kind in `mailIconSprites`: 0 for a plain or a link mail, 1 for any other.
int MailIconIndex(std::string_view type);

}  // namespace qm
