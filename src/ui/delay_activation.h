#pragma once

#include "engine/scene/component.h"

namespace qm {

/// Activates another node some real seconds after it has started.
class DelayActivation : public Component {
 public:
  static void Describe(Schema<DelayActivation>& schema);

 private:
  void OnStart() override { StartRoutine(ActivateLater()); }
  Routine ActivateLater();

  float delay = 0;
  Ref<Node> obj;
};

}  // namespace qm
