#pragma once

#include <optional>

#include "data/records/items/storage.h"
#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/draw/picture.h"
#include "engine/scene/template.h"
#include "engine/services/sound.h"
#include "ui/guards.h"

namespace qm {

class GrayButton;
class Image;
class Skeleton;
class Text;

enum class CraftTypeEnum { chest = 0, box = 1 };

/// What crafting one grade of a kind costs: seeds, and `crystal` of each of the four colours; `rate` is the chance of
/// success in percent.
struct CraftingChestConditionData {
  static void Describe(Schema<CraftingChestConditionData>& schema);

  CraftingChestConditionData() = default;
  CraftingChestConditionData(std::string type, int seedCost, int crystal, int rate)
      : type(std::move(type)), seedCost(seedCost), crystal(crystal), rate(rate) {}

  std::string type;
  int seedCost = 0;
  int crystal = 0;
  int rate = 0;
};

/// The rules that every crafting screen follows.
namespace craft {
/// A cost of 0 never crafts; crystals do not gate it.
bool SeedsCover(int seedCost);
/// The first condition of that grade, or none.
std::shared_ptr<CraftingChestConditionData> FindCondition(const RecordList<CraftingChestConditionData>& conditions,
                                                          std::string_view type);
/// The held crystals of a colour against those needed, the need in red while it is not met.
std::string CrystalConditionText(int need, int held);
std::string HeldCrystalText(int need, std::string_view color);
std::string SuccessRateText(std::string_view label, int rate);
/// Takes `each` of the red, green, blue and yellow crystals from the cache, in that order.
void SpendCrystals(int each);
}  // namespace craft

/// A grade button of a crafting screen.
class CraftItemBtn : public Component {
 public:
  static void Describe(Schema<CraftItemBtn>& schema);

  std::string type;
};

/// One crafting screen: the grades of one kind, chests or orb boxes. The player picks a grade, sees its seeds,
/// crystals and chance, and crafts; the server decides. Seeds and crystals leave the cache whatever the outcome.
class ChestCraftController : public Component {
 public:
  static void Describe(Schema<ChestCraftController>& schema);

  struct ChestCraftResponseData {
    static void Describe(Schema<ChestCraftResponseData>& schema);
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
  std::optional<Picture> GetSpriteAsset(std::string_view id) const;
  void OnClickCraft();
  Task<> OnCrafting();
  /// `condition` is the one that was crafted, as it was when the craft was sent.
  Task<> HandleCraftResponse(std::string answer, CraftingChestConditionData condition);
  Task<> GetConditionDataAsync();
  void OnClickShowGuide();

  /// The kind's name, as it goes into paths, picture ids and reward ids.
  std::string_view KindName() const;
  const CraftingChestConditionData& CurrentCondition() const { return currentCondition; }

 private:
  void OnEnable() override;
  void OnStart() override;
  Task<> EnterAsync();
  Routine SelectFirstWhenLoaded();

  std::string conditionalSubdirectoryStr;
  std::string craftingSubdirectoryStr;
  CraftTypeEnum craftType = CraftTypeEnum::chest;
  Ref<GrayButton> craftingBtn;
  Ref<Text> successRateTxt, costTxt, greenCrystalTxt, redCrystalTxt, blueCrystalTxt, yellowCrystalTxt;
  Ref<Image> itemImg;
  Ref<Skeleton> craftSkeleton;
  Ref<Node> highlightGo, sl_highlight;
  /// The pictures of what is crafted, each known by the last part of its name, such as "chestB".
  std::vector<Picture> spritesAssets;
  Ref<CraftItemBtn> firstCraftItem;
  Template guidePanel;
  Sound successfulSfx, failedSfx;

  RecordList<CraftingChestConditionData> conditionDatas;
  CraftingChestConditionData currentCondition;
  TapGuard clickTmpTime{0.5f};
  bool hasGotData = false;
  bool isLoading = false;
};

}  // namespace qm
