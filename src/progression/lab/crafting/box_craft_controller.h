#pragma once

#include "engine/async/task.h"
#include "progression/lab/crafting/chest_craft_controller.h"

namespace qm {

/// A crafting screen for chests on the catalogue's fixed paths, which shows the target chest as a figure and puts a
/// crafted chest straight into the cache, without the reward panel.
class BoxCraftController : public Component {
 public:
  static void Describe(Schema<BoxCraftController>& schema);

  struct CraftResponseData {
    static void Describe(Schema<CraftResponseData>& schema);
    bool success = false;
  };

  void OnSelectChest(const Ref<CraftItemBtn>& item);
  void InitData(const CraftingChestConditionData& condition);
  void UpdateSeedCost(int seed);
  void UpdateSuccessRateText(int rate);
  void UpdateCrystalCondition(int crystal);
  void CheckCrystalCondition(Text& text, int crystalCondition, std::string_view color);
  void UpdateChestUI(std::string_view type);
  std::shared_ptr<CraftingChestConditionData> GetCraftCondition(std::string_view type) const;
  void OnClickCraft();
  Task<> OnCrafting();
  /// `condition` is the one that was crafted, as it was when the craft was sent.
  Task<> HandleCraftResponse(std::string answer, CraftingChestConditionData condition);
  Task<> GetConditionDataAsync();

  /// The chest figure's skin of a grade.
  static std::string ConverChestToSkin(std::string_view type);
  const CraftingChestConditionData& CurrentCondition() const { return currentCondition; }

 private:
  void OnEnable() override;
  Task<> EnterAsync();

  RecordList<CraftingChestConditionData> conditionDatas;
  Ref<GrayButton> craftingBtn;
  Ref<Text> successRateTxt, costTxt, greenCrystalTxt, redCrystalTxt, blueCrystalTxt, yellowCrystalTxt;
  Ref<Skeleton> chestSkeleton, craftSkeleton;
  Ref<Node> highlightGo, sl_highlight;
  CraftingChestConditionData currentCondition;
  TapGuard clickTmpTime{0.5f};
  bool isLoading = false;
};

}  // namespace qm
