#pragma once

#include "engine/draw/sprite.h"

namespace qm {

/// The small bar over a plant or an enemy, which shows for a while after each hit.
class HealthBar : public Component {
 public:
  static void Describe(Schema<HealthBar>& schema);

  /// Shows the bar until 3 s after the last call.
  void Show();
  void Hide();
  /// From 0 to 1.
  void SetShare(float share);

  /// The bar has hidden itself or been hidden.
  Signal<> onHidden;

 private:
  void Update() override;

  Ref<Sprite> hpSprite;
  /// Of the fill at full health.
  float width = 1.6f;
  double damageTimeStamp = 0;
};

}  // namespace qm
