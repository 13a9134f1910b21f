/*
 * Writes the parts of a harvest, the base plain and the additions with a plus sign, and shows them
 * from a tap until the next press, which Update looks for in each frame.
 */
#include "farm/ui/farm_rs_tooltip_controller.h"

#include <fmt/format.h>

#include "engine/scene/component_registry.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"

namespace qm {

QM_COMPONENT(FarmRsTooltipController);

void FarmRsTooltipController::Describe(Schema<FarmRsTooltipController>& schema) {
  using Self = FarmRsTooltipController;
  schema.Field("tooltipPanel", &Self::tooltipPanel).Field("baseTxt", &Self::baseTxt);
  schema.Field("skillTxt", &Self::skillTxt).Field("orbTxt", &Self::orbTxt).Field("slotTxt", &Self::slotTxt);
  schema.Handler("OnClickTooltip", &Self::OnClickTooltip);
}

void FarmRsTooltipController::InitData(int baseNum, int skillNum, int orbNum, int slotNum) {
  baseTxt->SetText(baseNum);
  // The plus sign is fixed text, so an addition of 0 reads "+0".
  skillTxt->SetText(fmt::format("+{}", skillNum));
  orbTxt->SetText(fmt::format("+{}", orbNum));
  slotTxt->SetText(fmt::format("+{}", slotNum));
}

void FarmRsTooltipController::OnClickTooltip() {
  tooltipPanel->SetActive(true);
  isOpen = true;
}

void FarmRsTooltipController::Update() {
  // The flag is tested first, so a press is looked for only while the panel is open.
  if (!isOpen || !Input::PointerPressed()) return;
  tooltipPanel->SetActive(false);
  isOpen = false;
}

}  // namespace qm
