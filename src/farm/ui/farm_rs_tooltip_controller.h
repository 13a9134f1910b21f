#pragma once

#include "engine/scene/component.h"

namespace qm {

class Text;

/// Explains in the planting panels how a harvest is made up. Shown by a tap, it hides at the next press anywhere.
class FarmRsTooltipController : public Component {
 public:
  static void Describe(Schema<FarmRsTooltipController>& schema);

  void InitData(int baseNum, int skillNum, int orbNum, int slotNum);
  void OnClickTooltip();

 private:
  void Update() override;

  Ref<Node> tooltipPanel;
  Ref<Text> baseTxt, skillTxt, orbTxt, slotTxt;
  /// A tap opens it on its release, so the press that hides it is a later one.
  bool isOpen = false;
};

}  // namespace qm
