#pragma once

#include <vector>

#include "data/records/items/rewards.h"
#include "engine/animation/ease.h"
#include "engine/scene/template.h"
#include "engine/services/sound.h"
#include "ui/popup.h"

namespace qm {

class Button;
class Image;
class Skeleton;
class Text;

/// One prize slot of the wheel.
class LuckyWheelItemController : public Component {
 public:
  static void Describe(Schema<LuckyWheelItemController>& schema);

  void InitData(const TypeValueData& segment);

 private:
  Ref<Image> itemImg;
  Ref<Text> quantityTxt;
};

/// The lucky wheel, made under the overlay canvas at each tap on the menu's button and destroyed when closed. A spin
/// costs one ticket for each turn; the server draws the prizes, and the wheel turns to each in turn, from the last of
/// them to the first, and shows it. While it turns it cannot be closed. An answer that cannot be used gives the wheel
/// back at once, and pays nothing.
class LuckyWheelController : public Popup {
 public:
  static void Describe(Schema<LuckyWheelController>& schema);

  /// Raised with the tickets that a spin takes.
  static inline Signal<int> OnSpendTicket;

  void InitData(RecordList<TypeValueData> segments, int count);
  Task<> OnClickSpin(int spins);
  void Skip();
  void OnClickGuide();
  void OnClickClose() override;

 private:
  void SetSpinButtons();
  void ShowReward();
  Routine SpinTo(std::shared_ptr<TypeValueData> prize);
  void EndSpin();
  void ShowSpinButtons();

  std::vector<Ease> animationCurves;
  Ref<Skeleton> frame;
  Ref<Node> wheel;
  RecordList<TypeValueData> typeValueDatas;
  std::vector<Ref<LuckyWheelItemController>> luckyWheelItems;
  Ref<Text> ticketQuantityTxt;
  RecordList<TypeValueData> rewardDatas;
  Ref<Button> spinBtn1, spinBtn10;
  Ref<Node> skipBtn;
  Template guidePanel;
  Sound spinSound;
  RoutineHandle spinning;
  bool isSpinning = false;
  int ticketQuantity = 0;
  int itemNumber = 0;
};

}  // namespace qm
