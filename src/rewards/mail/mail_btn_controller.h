#pragma once

#include "engine/scene/template.h"

namespace qm {

/// The menu's way into the mailbox. When it starts it has the mails checked, which raises the mailbox badge while one
/// is unread.
class MailBtnController : public Component {
 public:
  static void Describe(Schema<MailBtnController>& schema);

  void OnClickMailBtn();

 private:
  void OnStart() override;

  Template mailBoxPanel;
};

}  // namespace qm
