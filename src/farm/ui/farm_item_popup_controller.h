#pragma once

#include "engine/scene/template.h"
#include "farm/planting/plant_summary_panel.h"

namespace qm {

class FarmingSlotController;
class VideoAdsBtnController;
struct FarmingSlotData;

/// Lays a trap on the slot, while the farm holds one and the slot has none.
class FarmTrapItemController : public Component {
 public:
  static void Describe(Schema<FarmTrapItemController>& schema);

  void InitSlot(Ref<FarmingSlotController> farmingSlot);
  void OnClickSetTrap();

 private:
  Ref<FarmingSlotController> slot;
};

/// Asks before a planting is cancelled. Cancelling is always offered; the water spent stays spent.
class CancelFarmPanelController : public PlantSummaryPanel {
 public:
  static void Describe(Schema<CancelFarmPanelController>& schema);

  void InitData(const FarmingSlotData& record, Action action);
  void OnClickCancel();
  void OnClickClose() { ClosePanel(); }

 private:
  Action onCancelCallback;
  std::shared_ptr<PlantData> plantData;
};

/// Opens the cancel panel for the slot.
class FarmCancelController : public Component {
 public:
  static void Describe(Schema<FarmCancelController>& schema);

  void InitData(Ref<FarmingSlotController> slot) { farmingSlot = std::move(slot); }
  void OnClickCancel();

 private:
  Ref<FarmingSlotController> farmingSlot;
  Template continuePopup;
};

/// Cuts the growth short for a video, once a planting.
class FarmReduceTimeByAdsController : public Component {
 public:
  static void Describe(Schema<FarmReduceTimeByAdsController>& schema);

  Task<> InitData(Ref<FarmingSlotController> slot);
  void OnClickReduceTime();

 private:
  Ref<Text> timeTxt;
  Ref<VideoAdsBtnController> videoButton;
  Ref<FarmingSlotController> farmingSlot;
};

/// Cuts the growth short for tokens, once a planting. The price follows the plant's farm rate.
class FarmReduceTimeByMoxaController : public Component {
 public:
  static void Describe(Schema<FarmReduceTimeByMoxaController>& schema);

  void InitData(Ref<FarmingSlotController> slot);
  void OnClickReduceTime();

 private:
  Ref<Text> priceTxt, timeTxt;
  Ref<FarmingSlotController> farmingSlot;
};

/// Opens over a growing slot that is tapped, with the slot's four actions. It highlights the slot while it is open.
class FarmItemPopupController : public Component {
 public:
  static void Describe(Schema<FarmItemPopupController>& schema);

  void InitPopup(Ref<FarmingSlotController> slot);
  void OnClickClose();

 private:
  Ref<FarmTrapItemController> trapItem;
  Ref<FarmCancelController> farmCancel;
  Ref<FarmReduceTimeByMoxaController> farmReduceTimeByMoxa;
  Ref<FarmReduceTimeByAdsController> farmReduceTimeByAds;
  Ref<Node> panel;
  Ref<FarmingSlotController> currSlot;
};

}  // namespace qm
