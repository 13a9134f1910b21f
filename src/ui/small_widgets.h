#pragma once

#include "engine/draw/picture.h"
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

/// Gives its node's image the picture of a rarity.
class DistributeImage : public Component {
 public:
  static void Describe(Schema<DistributeImage>& schema);

  /// Rarities count from 1. One without a picture leaves the image as it is.
  void SetSpriteWithRare(int rarity);

 private:
  std::vector<Picture> sprites;
};

/// Turns its node clockwise, in game time.
class Rotate : public Component {
  void Update() override;
};

}  // namespace qm
