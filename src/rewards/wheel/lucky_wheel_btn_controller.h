#pragma once

#include "data/records/items/rewards.h"
#include "engine/scene/template.h"
#include "menu/results/reward_claims.h"

namespace qm {

class Text;

/// The menu's way to the lucky wheel, with the tickets on its badge. It loads the wheel when it starts, and follows the
/// tickets that the wheel spends and that rewards bring.
class LuckyWheelBtnController : public Component, public LuckyWheelTicketCounter {
 public:
  static void Describe(Schema<LuckyWheelBtnController>& schema);

  void InitData(RecordList<TypeValueData> segments, int count);
  void UpdateTicket() override;
  void AddTicket(int quantity);
  void SpendTicket(int quantity);
  void OnClickLuckyWheel();

 private:
  void OnStart() override;
  Task<> Load();
  void ShowCount(int count);

  Template luckyWheel;
  Ref<Text> ticketQuantityTxt;
  int ticketQuantity = 0;
  RecordList<TypeValueData> luckWheelItems;
};

}  // namespace qm
