#pragma once

#include "engine/scene/component.h"

namespace qm {

/// An orthographic camera that looks at its node's position. The one that was enabled last is the main one; without
/// any, the view is that of a camera at the origin. Screen points are window pixels from the bottom left.
class Camera final : public Component {
 public:
  static constexpr float kUsualHalfHeight = 5.4f;

  static void Describe(Schema<Camera>& schema);
  static Ref<Camera> Main();

  /// The part of the world that the window shows.
  static Rect View();
  static Affine ToScreen();
  static Vec2 WorldToScreen(Vec2 point) { return ToScreen() * point; }
  static Vec2 ScreenToWorld(Vec2 point) { return ToScreen().Inverse() * point; }

  /// In world units.
  float HalfHeight() const { return halfHeight; }
  void SetHalfHeight(float value) { halfHeight = value; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  float halfHeight = kUsualHalfHeight;
  /// In a window too narrow for this, the view grows taller instead of losing its sides.
  float minHalfWidth = 0;
};

}  // namespace qm
