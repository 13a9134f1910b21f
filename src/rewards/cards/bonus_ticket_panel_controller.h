#pragma once

#include "data/records/recurring/bonus_ticket_data.h"
#include "engine/animation/state_machine.h"
#include "engine/scene/template.h"

namespace qm {

/// The bonus cards: a screen of the menu, which loads the cards each time it is shown and again after a card is used.
/// Without cards it says so, and its notice goes back.
class BonusTicketPanelController : public State {
 public:
  static void Describe(Schema<BonusTicketPanelController>& schema);

  Task<> ReInitPanel();
  void OnClickClose();

 private:
  void OnEnable() override;
  Task<> Open();
  /// The cards of the answer, when it has any.
  static Task<std::shared_ptr<BonusTicketDatas>> LoadCards();
  void LayOut(bool create);
  static void CannotLoad();

  Template ticket;
  Ref<Node> scrollTransform, loadingGo;
  std::shared_ptr<BonusTicketDatas> bonusTicketData;
};

/// The menu's way to the bonus cards.
class BonusTicketBtnController : public Component {
 public:
  static void Describe(Schema<BonusTicketBtnController>& schema);

  void OnClickOpenBonusTicketPanel();
};

}  // namespace qm
