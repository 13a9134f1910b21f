#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace qm {

/// A brain that an enemy left where it fell. Side 1's waits 5 s of game time for a tap; side 2's collects itself after
/// a moment of real time.
class BrainDropController : public Component, public ClickHandler {
 public:
  static void Describe(Schema<BrainDropController>& schema);

  using OnCollect = std::function<void(int quantity)>;

  virtual void InitData(int playerId, OnCollect callback, bool isTut);
  void OnCollectBrain();
  /// A tap.
  void OnSelect();

 private:
  void OnPointerClick(const PointerEvent&) override { OnSelect(); }
  Routine Vanish();
  Task<> CollectLater();

  int playerId = 1;
  bool isSelected = false;
  float despawnBrainTime = 5;
  RoutineHandle vanishRoutine;
  OnCollect OnCollectBrainCallback;
  /// Each spawn counts up, so that a late task knows that it belongs to an earlier one.
  int spawn = 0;
};

}  // namespace qm
