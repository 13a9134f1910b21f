#pragma once

#include "engine/scene/component.h"

namespace qm {

class Text;

/// The strip that unrolls for a short warning, owned by `UIController`.
class TooltipController : public Component {
 public:
  static void Describe(Schema<TooltipController>& schema);

  void Init(std::string_view message);

 private:
  void Shrink();

  Ref<Node> panel;
  Ref<Text> messageTxt;
  bool isRunning = false;
};

}  // namespace qm
