#pragma once

#include "engine/skeleton/skeleton.h"

namespace qm {

/// A way to colour a whole skeleton. The default one leaves it as it was drawn.
struct SkeletonLook {
  static void Describe(Schema<SkeletonLook>& schema);

  /// Multiplies its colours.
  Color tint = kWhite;
  /// Lies over them, as strongly as its opacity says.
  Color overlay = kClear;
  bool grey = false;
};

/// Recolours the skeleton on its node, with one of the looks that its file lists or with a tint.
///
///     <CustomMaterialOverride><customMaterialOverrides overlay="#ffc93c66"/></CustomMaterialOverride>
class CustomMaterialOverride : public Component {
 public:
  static void Describe(Schema<CustomMaterialOverride>& schema);

  /// Replaces the list, without changing what is shown.
  void InitCustomMaterial(std::vector<SkeletonLook> looks) { customMaterialOverrides = std::move(looks); }
  /// Shows that entry of the list. One that is not there is a logged error.
  void CustomMaterialOverrides(int materialIndex);
  /// Shows any look; `{}` takes the override off, as a pooled skeleton needs before its next use.
  void OverrideMaterial(const SkeletonLook& look);
  /// Tints by `alphaMask`: not at all at 0, fully at 1.
  void SetColorTintForShader(float alphaMask, Color color);

 private:
  std::vector<SkeletonLook> customMaterialOverrides;
};

}  // namespace qm
