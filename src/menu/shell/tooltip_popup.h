#pragma once

#include "engine/scene/component.h"

namespace qm {

class Text;

/// A tip that stays until the next press anywhere.
class TooltipPopup : public Component {
 public:
  static void Describe(Schema<TooltipPopup>& schema);

  /// Opens it with the text that it has.
  void OnClickNormalTip();
  void InitWithMessage(std::string message);

 protected:
  Ref<Text> descriptionText;

 private:
  void Update() override;

  Ref<Node> tipPanel;
  bool isTipOpen = false;
};

}  // namespace qm
