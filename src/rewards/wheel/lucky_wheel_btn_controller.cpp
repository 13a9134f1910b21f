/*
 * Keeps the wheel's segments and ticket count on the menu, and hands both to the wheel when it
 * opens. Starting connects to the wheel's ticket signal, shows an empty count and loads; the load
 * ends in InitData. Each change of the count goes through ShowCount, which keeps the number and
 * the badge in step.
 */
#include "rewards/wheel/lucky_wheel_btn_controller.h"

#include "data/data_controller.h"
#include "engine/scene/component_registry.h"
#include "engine/serial/json.h"
#include "engine/ui/text.h"
#include "menu/shell/mng_menu.h"
#include "rewards/wheel/lucky_wheel_controller.h"

namespace qm {

QM_COMPONENT(LuckyWheelBtnController);

void LuckyWheelBtnController::Describe(Schema<LuckyWheelBtnController>& schema) {
  schema.Field("luckyWheel", &LuckyWheelBtnController::luckyWheel)
      .Field("ticketQuantityTxt", &LuckyWheelBtnController::ticketQuantityTxt)
      .Handler("OnClickLuckyWheel", &LuckyWheelBtnController::OnClickLuckyWheel);
}

void LuckyWheelBtnController::OnStart() {
  LuckyWheelController::OnSpendTicket.Connect(this, &LuckyWheelBtnController::SpendTicket);
  ShowCount(0);
  Load();
}

Task<> LuckyWheelBtnController::Load() {
  try {
    co_await Data().GetLuckyWheelDataAsync();
  } catch (const JsonError&) {
    // The last count and segments stand.
  }
  // Runs after a failed read too, so the button then shows what the data controller already holds.
  InitData(*Data().GetLuckeyWheelRewards(), Data().GetLuckyWheelTicket());
}

void LuckyWheelBtnController::InitData(RecordList<TypeValueData> segments, int count) {
  luckWheelItems = std::move(segments);
  ShowCount(count);
}

void LuckyWheelBtnController::ShowCount(int count) {
  ticketQuantity = count;
  ticketQuantityTxt->SetText(count);
  // The text's parent goes with it, so a count of 0 hides the whole badge.
  ticketQuantityTxt->GetNode().Parent()->SetActive(count > 0);
}

void LuckyWheelBtnController::UpdateTicket() { ShowCount(Data().GetLuckyWheelTicket()); }

// Counts on from the number shown and leaves the data controller alone; the next UpdateTicket or
// SpendTicket shows that one's count instead.
void LuckyWheelBtnController::AddTicket(int quantity) { ShowCount(ticketQuantity + quantity); }

void LuckyWheelBtnController::SpendTicket(int quantity) {
  Data().SpentLuckeyWheelTicket(quantity);
  ShowCount(Data().GetLuckyWheelTicket());
}

void LuckyWheelBtnController::OnClickLuckyWheel() {
  if (const Ref<Node> panel = Menu().ShowPopup(luckyWheel)) {
    // The list is passed by value, so this button keeps its own for the next opening.
    panel->Get<LuckyWheelController>()->InitData(luckWheelItems, ticketQuantity);
  }
}

}  // namespace qm
