#pragma once

#include <optional>

#include "data/records/items/storage.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "network/server_path.h"
#include "ui/guards.h"

namespace qm {

class GrayButton;
class Skeleton;
class Text;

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

/// What the crafting screens share. The player picks a grade, sees its seeds, crystals and chance, and crafts; the
/// server decides. Seeds and crystals leave the cache whatever the outcome. A screen names its paths, shows its
/// target and plays the outcome.
class CraftPanel : public Component {
 public:
  static void Describe(Schema<CraftPanel>& schema);

  /// The server's word on a craft.
  struct CraftResult {
    static void Describe(Schema<CraftResult>& schema);
    bool success = false;
  };

  void OnSelectChest(const Ref<CraftItemBtn>& item);
  void InitData(const CraftingChestConditionData& condition);
  void UpdateSeedCost(int seed);
  void UpdateSuccessRateText(int rate);
  void UpdateCrystalCondition(int crystal);
  void CheckCrystalCondition(Text& text, int crystalCondition, std::string_view color);
  virtual void UpdateChestUI(std::string_view type) = 0;
  std::shared_ptr<CraftingChestConditionData> GetCraftCondition(std::string_view type) const;
  void OnClickCraft();
  Task<> OnCrafting();
  /// `condition` is the one that was crafted, as it was when the craft was sent.
  Task<> HandleCraftResponse(std::string answer, CraftingChestConditionData condition);
  Task<> GetConditionDataAsync();

  const CraftingChestConditionData& CurrentCondition() const { return currentCondition; }

 protected:
  virtual ServerPath ConditionPath() const = 0;
  virtual ServerPath CraftPath(std::string_view type) const = 0;
  /// Once the first loading has ended, whatever it brought.
  virtual void OnLoaded() {}
  /// The panel once the crafted crystals have left the cache.
  virtual void RedrawAfterSpending() = 0;
  /// The outcome of a craft whose answer came: whether it was won, or none for an answer without its data.
  virtual Task<> ShowResult(std::optional<bool> success, CraftingChestConditionData condition) = 0;
  /// The result overlay, which holds the result animation.
  void ShowOverlay(bool on);

  Ref<GrayButton> craftingBtn;
  Ref<Text> successRateTxt, costTxt, greenCrystalTxt, redCrystalTxt, blueCrystalTxt, yellowCrystalTxt;
  Ref<Skeleton> craftSkeleton;
  Ref<Node> highlightGo, sl_highlight;

  RecordList<CraftingChestConditionData> conditionDatas;
  CraftingChestConditionData currentCondition;
  TapGuard clickTmpTime{0.5};

 private:
  void OnEnable() override;
  Task<> EnterAsync();

  bool isLoading = false;
};

}  // namespace qm
