#pragma once

#include "engine/ui/image.h"

namespace qm {

class PlantController;

/// Multiplies the pictures of the hud that stand for something dead or used up.
inline constexpr Color kBlurColor{Vec3(106 / 255.f), 1};

/// The portrait of a plant box, on the frame of its rarity.
class PlantBoxIconController : public Component {
 public:
  static void Describe(Schema<PlantBoxIconController>& schema);

  void SetupIcon(const PlantController& plant);
  void Blur() { Tint(kBlurColor); }
  void Clarity() { Tint(kWhite); }

 private:
  void Tint(Color color);

  Ref<Image> rarityImg, plantIcon;
};

}  // namespace qm
