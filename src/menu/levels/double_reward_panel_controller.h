#pragma once

#include "engine/scene/component.h"
#include "ui/guards.h"

namespace qm {

class Button;
class SpecialMonsterEventIconController;
class Text;
struct ItemData;

/// Shows how long the rewards of the special-monster event are still doubled, and spends an item to make that longer.
/// It is part of the menu scene and fills itself whenever it is enabled. A use that fails changes nothing.
class DoubleRewardPanelController : public Component {
 public:
  static void Describe(Schema<DoubleRewardPanelController>& schema);

  void Init();
  Task<> OnUseItem();
  /// Leads to the shop, which sells the item.
  void OnClickItemX2();

 private:
  void OnEnable() override { Init(); }
  void Open() { SetActive(true); }
  Task<> OnClickClose();
  Routine CalculateRemainTime();

  Ref<Text> itemQuantityTxt, remainTimeTxt;
  /// Its parent holds all that needs an event.
  Ref<Button> useBtn;
  Ref<SpecialMonsterEventIconController> specicalEventIcon;
  Ref<Node> noEventGo;

  std::shared_ptr<ItemData> itemData;
  TapGuard tapGuard;
};

}  // namespace qm
