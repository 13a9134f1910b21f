#pragma once

#include "engine/scene/component.h"
#include "engine/services/sound.h"
#include "engine/ui/pointer_events.h"

namespace qm {

/// One pooled leaf: it falls, lies for a while and vanishes, unless the player taps it first.
class DropLeafController : public Component, public PressHandler {
 public:
  static void Describe(Schema<DropLeafController>& schema);

  virtual void Move(Vec2 destinationPosition);
  /// The player's tap. Only the first counts.
  void OnSelect();
  virtual void OnCollect();
  /// Makes it pulse, after a while, for as long as it is out.
  void Flicker();
  void DestroyGo() { GetNode().Destroy(); }

 protected:
  void OnEnable() override { isSelected = false; }

  /// In units a second.
  float speed = 2;

 private:
  void OnPointerDown(const PointerEvent& /*event*/) override { OnSelect(); }
  Routine Fall(Vec2 destination);

  /// Seconds for which it lies on the field.
  float despawnLeafTime = 5;
  Sound pickLeafSfx;
  bool isSelected = false;
};

}  // namespace qm
