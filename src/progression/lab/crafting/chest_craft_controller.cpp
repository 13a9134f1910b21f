/*
 * Runs a crafting screen whose kind, chest or box, decides its paths, picture ids and reward ids.
 * Once the base has loaded the conditions, OnLoaded sets a flag that lets the waiting start
 * routine select the first grade. After a craft, the base books the costs, has the panel redrawn
 * and hands the verdict to ShowResult, which plays the outcome and offers the reward.
 */
#include "progression/lab/crafting/chest_craft_controller.h"

#include <exception>

#include "core/audio_controller.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/image.h"
#include "menu/shell/mng_menu.h"

namespace qm {
namespace {

// A win keeps the overlay up for 1800 + 200 = 2000 milliseconds in all, as long as a failure does.
constexpr int kRewardDelayMilliseconds = 1800;
constexpr int kOverlayAfterRewardMilliseconds = 200;
constexpr int kFailMilliseconds = 2000;

}  // namespace

QM_COMPONENT(ChestCraftController);

void ChestCraftController::Describe(Schema<ChestCraftController>& schema) {
  using Self = ChestCraftController;
  schema.Base<CraftPanel>()
      .Field("conditionalSubdirectoryStr", &Self::conditionalSubdirectoryStr)
      .Field("craftingSubdirectoryStr", &Self::craftingSubdirectoryStr)
      .Field("craftType", &Self::craftType)
      .Field("itemImg", &Self::itemImg)
      .Field("spritesAssets", &Self::spritesAssets)
      .Field("firstCraftItem", &Self::firstCraftItem)
      .Field("guidePanel", &Self::guidePanel)
      .Field("successfulSfx", &Self::successfulSfx)
      .Field("failedSfx", &Self::failedSfx)
      .Handler("OnClickShowGuide", &Self::OnClickShowGuide);
}

// The enumerator's own name is used, so renaming one changes the request paths, the picture ids
// and the reward ids.
std::string_view ChestCraftController::KindName() const { return EnumName(craftType); }

ServerPath ChestCraftController::ConditionPath() const {
  return ServerPath(Endpoint{conditionalSubdirectoryStr}) / KindName();
}

ServerPath ChestCraftController::CraftPath(std::string_view type) const {
  // For a box of grade "S" the path is the prefix, then "box", then "S".
  return ServerPath(Endpoint{craftingSubdirectoryStr}) / KindName() / type;
}

void ChestCraftController::OnStart() { StartRoutine(SelectFirstWhenLoaded()); }

Routine ChestCraftController::SelectFirstWhenLoaded() {
  // The base draws a blank condition just before it calls OnLoaded. Selecting only after the flag
  // is set keeps that blank from overwriting the first grade.
  co_await Until([this] { return hasGotData; });
  OnSelectChest(firstCraftItem);
}

void ChestCraftController::UpdateChestUI(std::string_view type) {
  if (type.empty()) {
    itemImg->SetActive(false);
    highlightGo->SetActive(false);
    return;
  }
  itemImg->SetActive(true);
  highlightGo->SetActive(true);
  // The kind and the grade are joined without a separator, so kind chest with grade "B" looks for
  // "chestB".
  const auto picture = GetSpriteAsset(std::string(KindName()) + std::string(type));
  // A grade without a picture hides the image alone; the highlight turned on above stays.
  if (!picture) return itemImg->SetActive(false);
  itemImg->SetPicture(*picture);
}

std::optional<Picture> ChestCraftController::GetSpriteAsset(std::string_view id) const {
  // The first picture with an equal name wins, and the comparison is exact, including case.
  for (const Picture& picture : spritesAssets) {
    if (picture.Name() == id) return picture;
  }
  return std::nullopt;
}

void ChestCraftController::RedrawAfterSpending() {
  UpdateCrystalCondition(currentCondition.crystal);
  // Redrawing the seed cost also decides the button again. With 50 seeds and a cost of 30, 20
  // remain after one craft and the button goes off.
  UpdateSeedCost(currentCondition.seedCost);
}

Task<> ChestCraftController::ShowResult(std::optional<bool> success, CraftingChestConditionData condition) {
  // Without a verdict there is nothing to play, so the overlay is never opened.
  if (!success) co_return;
  const Ref self(this);
  ShowOverlay(true);
  if (*success) {
    craftSkeleton->Play("success");
    Audio().PlaySfx(successfulSfx);
    co_await Delay(kRewardDelayMilliseconds);
    // The panel can vanish during the wait, and the reward below reads its kind.
    if (!self) co_return;
    try {
      // The reward is skipped when there is no menu instance to show it.
      if (MngMenu::Instance) {
        Menu().OnShowReward({std::make_shared<TypeValueData>(std::string(KindName()) + condition.type, 1)});
      }
    } catch (const std::exception& error) {
      // The craft stands; the overlay still closes.
      Log::Warning("The crafted item could not be shown: {}", error.what());
    }
    co_await Delay(kOverlayAfterRewardMilliseconds);
  } else {
    craftSkeleton->Play("fail");
    Audio().PlaySfx(failedSfx);
    co_await Delay(kFailMilliseconds);
  }
  if (self) ShowOverlay(false);
}

void ChestCraftController::OnClickShowGuide() { guidePanel.Instantiate(Ref(&Menu().OverlayCanvas())); }

}  // namespace qm
