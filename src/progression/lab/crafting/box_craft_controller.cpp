/*
 * Supplies the chest figure, the paths and the outcome display that the shared crafting panel asks
 * for. The base calls UpdateChestUI when a condition is drawn and ShowResult once an answer has
 * been handled, by which time the costs are already booked.
 */
#include "progression/lab/crafting/box_craft_controller.h"

#include <exception>

#include "data/game_client_database.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/skeleton/skeleton.h"
#include "network/subdirectory.h"

namespace qm {
namespace {

constexpr int kResultMilliseconds = 2000;

}  // namespace

QM_COMPONENT(BoxCraftController);

void BoxCraftController::Describe(Schema<BoxCraftController>& schema) {
  schema.Base<CraftPanel>().Field("chestSkeleton", &BoxCraftController::chestSkeleton);
}

std::string BoxCraftController::ConverChestToSkin(std::string_view type) {
  if (type == "A") return "4";
  if (type == "S") return "5";
  // The sixth skin answers to the grade "6"; "SS" takes the default.
  if (type == "6") return "6";
  // Any other grade ends here, so "B" and an empty type also give "3".
  return "3";
}

ServerPath BoxCraftController::ConditionPath() const { return Subdirectory::CraftChestCondition; }

ServerPath BoxCraftController::CraftPath(std::string_view type) const { return Subdirectory::CraftChest / type; }

void BoxCraftController::UpdateChestUI(std::string_view type) {
  highlightGo->SetActive(true);
  // The type is empty in the blank condition drawn after loading. It hides the figure, while the
  // highlight stays on.
  if (type.empty()) {
    chestSkeleton->GetNode().SetActive(false);
    return;
  }
  chestSkeleton->GetNode().SetActive(true);
  chestSkeleton->SetSkin(ConverChestToSkin(type));
  chestSkeleton->Play("shake");
}

// An answer without a verdict skips the overlay and the animation but still waits out the delay.
Task<> BoxCraftController::ShowResult(std::optional<bool> success, CraftingChestConditionData condition) {
  const Ref self(this);
  if (success) {
    ShowOverlay(true);
    if (*success) {
      craftSkeleton->Play("success");
      try {
        // A won grade "A" is booked as one "chestA".
        Database().AddChest("chest" + condition.type, 1);
      } catch (const std::exception& error) {
        // A failed booking is only logged, so that the code below still closes the overlay opened
        // above.
        Log::Warning("The crafted chest could not be booked: {}", error.what());
      }
    } else {
      craftSkeleton->Play("fail");
    }
  }
  co_await Delay(kResultMilliseconds);
  // The panel may have gone during the delay, so it is tested before its members are touched.
  if (self) ShowOverlay(false);
}

}  // namespace qm
