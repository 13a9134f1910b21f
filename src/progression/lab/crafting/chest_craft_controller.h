#pragma once

#include "engine/async/routine.h"
#include "engine/draw/picture.h"
#include "engine/scene/template.h"
#include "engine/services/sound.h"
#include "network/subdirectory.h"
#include "progression/lab/crafting/craft_panel.h"

namespace qm {

class Image;

enum class CraftTypeEnum { chest = 0, box = 1 };

/// One crafting screen of the room: the grades of one kind, chests or orb boxes, on the kind's paths. The target is a
/// picture, and a won craft is shown in the reward panel.
class ChestCraftController : public CraftPanel {
 public:
  static void Describe(Schema<ChestCraftController>& schema);

  using ChestCraftResponseData = CraftResult;

  void UpdateChestUI(std::string_view type) override;
  std::optional<Picture> GetSpriteAsset(std::string_view id) const;
  void OnClickShowGuide();

  /// The kind's name, as it goes into paths, picture ids and reward ids.
  std::string_view KindName() const;

 private:
  void OnStart() override;
  Routine SelectFirstWhenLoaded();
  ServerPath ConditionPath() const override;
  ServerPath CraftPath(std::string_view type) const override;
  void OnLoaded() override { hasGotData = true; }
  void RedrawAfterSpending() override;
  Task<> ShowResult(std::optional<bool> success, CraftingChestConditionData condition) override;

  /// The scene gives each kind the bare prefixes, to which the kind's name is added.
  std::string conditionalSubdirectoryStr{Subdirectory::CraftChestCondition.path};
  std::string craftingSubdirectoryStr{Subdirectory::CraftChest.path};
  CraftTypeEnum craftType = CraftTypeEnum::chest;
  Ref<Image> itemImg;
  /// The pictures of what is crafted, each known by the last part of its name, such as "chestB".
  std::vector<Picture> spritesAssets;
  Ref<CraftItemBtn> firstCraftItem;
  Template guidePanel;
  Sound successfulSfx, failedSfx;

  bool hasGotData = false;
};

}  // namespace qm
