#pragma once

#include "progression/lab/crafting/craft_panel.h"

namespace qm {

/// A crafting screen for chests on the catalogue's fixed paths, which shows the target chest as a figure and puts a
/// crafted chest straight into the cache, without the reward panel.
class BoxCraftController : public CraftPanel {
 public:
  static void Describe(Schema<BoxCraftController>& schema);

  using CraftResponseData = CraftResult;

  void UpdateChestUI(std::string_view type) override;

  /// The chest figure's skin of a grade.
  static std::string ConverChestToSkin(std::string_view type);

 private:
  ServerPath ConditionPath() const override;
  ServerPath CraftPath(std::string_view type) const override;
  /// The seed cost and the button keep their state until the next selection.
  void RedrawAfterSpending() override { UpdateCrystalCondition(currentCondition.crystal); }
  Task<> ShowResult(std::optional<bool> success, CraftingChestConditionData condition) override;

  Ref<Skeleton> chestSkeleton;
};

}  // namespace qm
