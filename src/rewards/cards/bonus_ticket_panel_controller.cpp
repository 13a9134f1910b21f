/*
 * Loads the bonus cards and lays them out as a scrolling list, one card object for each record.
 * Opening the screen and reloading after a card is used share LoadCards, LayOut and CannotLoad,
 * but opening waits behind the general veil and may create the card objects, while a reload uses
 * the panel's own loading node and only refills what exists.
 */
#include "rewards/cards/bonus_ticket_panel_controller.h"

#include "core/ui_controller.h"
#include "data/server_records.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "menu/shell/mng_menu.h"
#include "rewards/cards/bonus_ticket_card_controller.h"

namespace qm {

QM_COMPONENT(BonusTicketPanelController);
QM_COMPONENT(BonusTicketBtnController);

void BonusTicketPanelController::Describe(Schema<BonusTicketPanelController>& schema) {
  using Self = BonusTicketPanelController;
  schema.Field("ticket", &Self::ticket).Field("scrollTransform", &Self::scrollTransform);
  schema.Field("loadingGo", &Self::loadingGo).Handler("OnClickClose", &Self::OnClickClose);
}

void BonusTicketPanelController::OnEnable() {
  Menu().SetNameTab(Localize("Menu", "menu_bonusticket_title"));
  Open();
}

Task<std::shared_ptr<BonusTicketDatas>> BonusTicketPanelController::LoadCards() {
  std::shared_ptr<BonusTicketDatas> cards;
  try {
    cards = co_await GetRecord<BonusTicketDatas>(Subdirectory::GetBonusTicketData);
  } catch (const JsonError&) {
    // As good as no cards.
  }
  // LayOut dereferences each card, so null entries are dropped here. A list of nothing but nulls
  // thus counts as empty and gives null, like a failed load.
  if (cards) std::erase(cards->cards, nullptr);
  co_return cards && !cards->cards.empty() ? cards : nullptr;
}

Task<> BonusTicketPanelController::Open() {
  std::shared_ptr<BonusTicketDatas> cards;
  {
    // The inner scope ends the veil before CannotLoad can put up its notice.
    const LoadingVeil veil;
    cards = co_await LoadCards();
  }
  if (!cards) co_return CannotLoad();
  bonusTicketData = cards;
  // Objects from an earlier opening are used again; creating more each time would double the list.
  LayOut(scrollTransform->ChildCount() == 0);
}

Task<> BonusTicketPanelController::ReInitPanel() {
  loadingGo->SetActive(true);
  const auto cards = co_await LoadCards();
  loadingGo->SetActive(false);
  if (!cards) co_return CannotLoad();
  bonusTicketData = cards;
  LayOut(false);
}

void BonusTicketPanelController::LayOut(bool create) {
  const auto& cards = bonusTicketData->cards;
  if (create) {
    for (std::size_t i = 0; i < cards.size(); ++i) ticket.Instantiate(scrollTransform);
  }
  // Each card keeps this callback and may call it after a long request, so the panel is tested
  // first.
  const auto reload = [panel = Ref(this)] {
    if (panel) panel->ReInitPanel();
  };
  // Card objects and cards are paired in order; any beyond the shorter of the two are left alone.
  const int paired = std::min(scrollTransform->ChildCount(), static_cast<int>(cards.size()));
  for (int i = 0; i < paired; ++i) {
    if (const auto card = scrollTransform->Child(i).Get<BonusTicketCardController>()) {
      // Not awaited, so no card waits for the delay inside another's InitData.
      card->InitData(bonusTicketData->current, cards[i], reload);
    }
  }
}

void BonusTicketPanelController::CannotLoad() {
  Ui().ShowError("er_common", [] {
    // Runs when the notice calls back, by which time the menu may be gone.
    if (MngMenu::Instance) Menu().BackPreviousState();
  });
}

void BonusTicketPanelController::OnClickClose() { Menu().BackPreviousState(); }

void BonusTicketBtnController::Describe(Schema<BonusTicketBtnController>& schema) {
  schema.Handler("OnClickOpenBonusTicketPanel", &BonusTicketBtnController::OnClickOpenBonusTicketPanel);
}

void BonusTicketBtnController::OnClickOpenBonusTicketPanel() { Menu().OnClickBonusTicketTab(); }

}  // namespace qm
