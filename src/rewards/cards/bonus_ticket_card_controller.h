#pragma once

#include <vector>

#include "data/records/recurring/bonus_ticket_data.h"
#include "engine/draw/picture.h"
#include "engine/scene/template.h"

namespace qm {

class Image;
class Skeleton;
class StateMachine;
class Text;

/// One reward of a bonus card.
class BonusTicketItemController : public Component {
 public:
  static void Describe(Schema<BonusTicketItemController>& schema);

  void InitData(const TypeAmountData& reward);

 private:
  Ref<Image> itemImg;
  Ref<Text> quantityTxt;
};

/// One rank of bonus card: what it gives, how many are owned, and the button that fits while another runs or none.
class BonusTicketCardController : public Component {
 public:
  static void Describe(Schema<BonusTicketCardController>& schema);

  Task<> InitData(std::shared_ptr<CurrentBonusTicket> current, std::shared_ptr<BonusTicket> card, Action onActivated);
  void OnClickActive();
  void OnClickInActiveBtn();
  void OnClickNoTicketBtn();

 private:
  void SetButtonState();
  Task<> Activate(std::shared_ptr<BonusTicket> card);

  Ref<Text> nameTxt, quantityTicketTxt, remainTxt, descriptionTxt;
  Ref<StateMachine> stateButton;
  Ref<Node> activeBtnGo, remainsActiveBtnGo;
  Ref<Image> bgTicketImg, titleBgTicketImg, btnTicketImg, activeBtnImg, noEnoughBtnImg, lowerBtnImg;
  Ref<Skeleton> skeleton;
  std::vector<Ref<BonusTicketItemController>> items;
  /// By the picture index of a rank; the first is never used, since bronze keeps the template's pictures.
  std::vector<Picture> bgTicketSprites, titleBgSprites, btnTicketSprites;
  Template confirmPanel;
  std::shared_ptr<CurrentBonusTicket> currTicketData;
  std::shared_ptr<BonusTicket> ticketData;
  Action activeCardCallback;
  std::string nameEntry = "menu_bonusticket_";
  bool hasClickActive = false;
};

}  // namespace qm
