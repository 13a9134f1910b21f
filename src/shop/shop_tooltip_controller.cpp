/*
 * Stores an item's description in the tooltip's text ahead of time, and leaves the reaction to a
 * tap to the base class.
 */
#include "shop/shop_tooltip_controller.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/text.h"

namespace qm {

QM_COMPONENT(ShopTooltipController);

void ShopTooltipController::Describe(Schema<ShopTooltipController>& schema) {
  schema.Base<TooltipPopup>().Handler("OnClickTooltip", &ShopTooltipController::OnClickTooltip);
}

void ShopTooltipController::InitData(std::string description) { descriptionText->SetText(std::move(description)); }

}  // namespace qm
