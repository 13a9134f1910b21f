#pragma once

#include "battle/items/item_box_controller.h"
#include "core/message_manager.h"

namespace qm {

/// Side 2's item tray: the boxes of the items that the opponent's difficulty brings. The opponent uses them itself.
class PvpItemIngameController : public Component, public IMessageHandle {
 public:
  static void Describe(Schema<PvpItemIngameController>& schema);

  void SetCurrentItemBox(const Ref<ItemBoxController>& box);
  void OnDeselectBtn();
  void Handle(const Message& message) override;

 private:
  void OnStart() override;
  void OnDestroy() override;

  std::vector<Ref<ItemBoxController>> itemBoxs;
  Ref<BattleHubController> battleHub;
  std::vector<Ref<ItemBoxController>> useItemBoxs;
  Ref<ItemBoxController> currentItemBox;
};

}  // namespace qm
