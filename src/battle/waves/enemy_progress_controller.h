#pragma once

#include <span>

#include "engine/scene/template.h"

namespace qm {

class Slider;

/// The bar that counts an ordinary level's waves down, with a mark between each two of them.
class EnemyProgressController : public Component {
 public:
  static void Describe(Schema<EnemyProgressController>& schema);

  /// Takes the length of each wave in seconds, and starts the countdown.
  void SetupProgressData(std::span<const float> waveTimes);

 private:
  Routine CountDown(float total);

  Ref<Slider> progressSlider;
  Template waveStone;
  /// The marks go inside it.
  Ref<Node> flagTransform;
};

}  // namespace qm
