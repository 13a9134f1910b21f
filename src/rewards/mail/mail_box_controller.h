#pragma once

#include "data/records/items/rewards.h"
#include "data/records/recurring/mail_data.h"
#include "data/shared_list.h"
#include "engine/scene/template.h"
#include "ui/guards.h"
#include "ui/popup.h"

namespace qm {

class Button;
class MailItemController;
class OptimizedScrollRect;
class SelectPlantIcon;
class StateMachine;
class Text;

/// The rewards of the selected mail, each in a reward item from the pool.
class MailBoxRewardLayerController : public Component {
 public:
  static void Describe(Schema<MailBoxRewardLayerController>& schema);

  void InitData(std::vector<TypeAmountData> rewards);

 private:
  void RemoveItems();

  Ref<Node> content;
  Template itemRewardTemplate;
  std::vector<TypeAmountData> rewardsData;
  std::vector<Ref<Node>> goList;
};

/// The mailbox, made under the overlay canvas at each tap on the menu's mail button and destroyed when closed. It loads
/// the mails again when it starts, reads a plain mail when it is first selected, claims a reward mail and opens a link
/// mail. What a request does not change, the panel leaves as it was; the mails themselves are `DataController`'s.
class MailBoxController : public Popup {
 public:
  static void Describe(Schema<MailBoxController>& schema);

  void OnReadMail(Ref<MailItemController> row);
  Task<> ReadRewardMailAsync();
  Task<> ReadOpenLinkMailAsync();

 private:
  void OnStart() override;
  void OnDestroy() override;
  Task<> Open();
  Task<> ReadNormalMail(std::shared_ptr<MailData> mail);
  /// Marks the cached mail, and every row that shows it.
  void MarkRead(MailData& mail);
  void SetButtons(const MailData& mail);
  /// The claim and open guards, taken together; false when the tap is to be ignored.
  bool AcceptAction();

  Ref<OptimizedScrollRect> scrollRect;
  Template mailItem;
  Ref<Text> titleTxt, contentTxt, warningTxt;
  Ref<StateMachine> mailState;
  Ref<Button> claimBtn, openBtn;
  Ref<SelectPlantIcon> selectedIcon;
  Ref<MailBoxRewardLayerController> mailBoxRewardLayer;
  /// Asks for a choice until the first one is made.
  Ref<Node> hint;

  /// The record of the selected row, which a claim acts on whatever the row shows by the time the answer comes.
  std::shared_ptr<MailData> currentMail;
  SharedList<MailData> mailsData = MakeList<MailData>();
  int index = -1;
  TapGuard clickStampTime{0.5};
  bool isActing = false;
};

}  // namespace qm
