/*
 * Opens a tip panel and closes it on the next pointer press; both ways of opening set the
 * isTipOpen flag that Update checks.
 */
#include "menu/shell/tooltip_popup.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"

namespace qm {

QM_COMPONENT(TooltipPopup);

void TooltipPopup::Describe(Schema<TooltipPopup>& schema) {
  schema.Field("tipPanel", &TooltipPopup::tipPanel).Field("descriptionText", &TooltipPopup::descriptionText);
  schema.Handler("OnClickNormalTip", &TooltipPopup::OnClickNormalTip);
}

void TooltipPopup::OnClickNormalTip() {
  tipPanel->SetActive(true);
  isTipOpen = true;
}

void TooltipPopup::InitWithMessage(std::string message) {
  OnClickNormalTip();
  descriptionText->SetText(std::move(message));
}

void TooltipPopup::Update() {
  // While the tip is closed, presses are ignored here and the panel is left untouched.
  if (!isTipOpen || !Input::PointerPressed()) return;
  isTipOpen = false;
  tipPanel->SetActive(false);
}

}  // namespace qm
