#pragma once

#include "engine/draw/picture.h"
#include "engine/scene/component.h"

namespace qm {

/// Gives its node's image the picture of a rarity.
class DistributeImage : public Component {
 public:
  static void Describe(Schema<DistributeImage>& schema);

  /// Rarities count from 1. One without a picture leaves the image as it is.
  void SetSpriteWithRare(int rarity);

 private:
  std::vector<Picture> sprites;
};

}  // namespace qm
