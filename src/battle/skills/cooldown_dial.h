#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qm {

/// The cover of a button that is cooling down: a shade that sweeps away, and the whole seconds that are left. It counts
/// game time, and its node is active only while it does.
class CooldownDial : public Component {
 public:
  static void Describe(Schema<CooldownDial>& schema);

  void Start(float seconds);
  bool IsRunning() const { return timeLeft > 0; }

 private:
  void Update() override;
  void Redraw();

  Ref<Image> cooldownImg;
  Ref<Text> cooldownTxt;
  float cooldownTime = 0, timeLeft = 0;
};

}  // namespace qm
