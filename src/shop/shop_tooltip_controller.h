#pragma once

#include "menu/shell/tooltip_popup.h"

namespace qm {

/// The description of a card's item, which is given long before it is asked for.
class ShopTooltipController : public TooltipPopup {
 public:
  static void Describe(Schema<ShopTooltipController>& schema);

  void InitData(std::string description);
  void OnClickTooltip() { OnClickNormalTip(); }
};

}  // namespace qm
