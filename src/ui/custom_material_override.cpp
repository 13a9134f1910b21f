/*
 * Applies a look in two parts, grey and overlay through the skeleton's material and tint through
 * its colour; listed looks and plain tints both end in `OverrideMaterial`.
 */
#include "ui/custom_material_override.h"

#include "engine/base/log.h"
#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(CustomMaterialOverride);

void SkeletonLook::Describe(Schema<SkeletonLook>& schema) {
  schema.Field("tint", &SkeletonLook::tint).Field("overlay", &SkeletonLook::overlay).Field("grey", &SkeletonLook::grey);
}

void CustomMaterialOverride::Describe(Schema<CustomMaterialOverride>& schema) {
  schema.Field("customMaterialOverrides", &CustomMaterialOverride::customMaterialOverrides);
}

void CustomMaterialOverride::CustomMaterialOverrides(int materialIndex) {
  if (materialIndex < 0 || materialIndex >= std::ssize(customMaterialOverrides)) {
    return Log::Error("{}: there is no material override {}", GetNode().Path(), materialIndex);
  }
  OverrideMaterial(customMaterialOverrides[materialIndex]);
}

void CustomMaterialOverride::OverrideMaterial(const SkeletonLook& look) {
  const auto skeleton = Get<Skeleton>();
  skeleton->SetMaterial({.grey = look.grey, .overlay = look.overlay});
  // Takes only red, green and blue from the tint; the skeleton keeps its current alpha, so
  // recolouring does not undo a fade.
  skeleton->SetColor(Color(Vec3(look.tint), skeleton->GetColor().a));
}

void CustomMaterialOverride::SetColorTintForShader(float alphaMask, Color color) {
  // Grey and overlay fall back to their defaults here, so a tint replaces an earlier look instead
  // of adding to it.
  OverrideMaterial({.tint = glm::mix(kWhite, color, alphaMask)});
}

}  // namespace qm
