#pragma once

#include "engine/async/task.h"
#include "engine/scene/template.h"
#include "progression/storage/crystal_merge.h"
#include "ui/popup.h"

namespace qm {

class Button;
class CrystalCardController;
class Image;
class Text;

/// Turns a batch of one grade of crystal into the next grade of its colour: the popup that the crystal tab opens for
/// the selected crystal. It asks the server the price of one merged crystal, lets the player choose how many, posts the
/// merge and books its cost. The cover stays up while no price has come; a merge that fails changes nothing, and the
/// held count is fetched again after every merge, whatever its end.
class MergeCrystalPanelController : public Popup {
 public:
  static void Describe(Schema<MergeCrystalPanelController>& schema);

  /// Returns at once; `mergeCallback`, which may be empty, runs after each answered merge.
  Task<> InitData(std::shared_ptr<CrystalData> crystal, Action mergeCallback);

  void IncreaseTargetCrystal();
  /// Does nothing at 0.
  void DecreaseTargetCrystal();
  void Max();
  /// Ignored while a merge and its refresh run.
  void OnClickMerge();

  static void TrackingSpendCurrency(std::string_view currency, int value);

 private:
  Task<> GetMergeCondition(std::string type);
  void UpdateCondition();
  void ShowTargetQuantity();
  void TakeSnapshots();
  Task<> MergeTask();
  Task<> OnMergeSuccessFx();

  Ref<Image> currentCrystalImg, materialImg, targetCrystalImg;
  Ref<Text> currentQuantityTxt, goldTxt, gemTxt, targetQuantityTxt;
  Ref<Node> loadingPanel;
  Ref<Button> mergeBtn;
  Ref<CrystalCardController> productCard;
  Template mergeFx;

  std::shared_ptr<CrystalData> data;
  std::string targetType;
  int targetQuantity = 1;
  int maxValue = 0;
  int gold = 0, gem = 0;
  std::shared_ptr<MergeCrytalConditionData> condition;
  Action mergeCallback;
  bool isMerge = false;
};

}  // namespace qm
