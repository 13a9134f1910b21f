/*
 * Keeps the enabled cameras in the order they were enabled and derives the visible world and its
 * mapping to the window from the last one. Disabling that one hands the view back to the one
 * enabled before it.
 */
#include "engine/draw/camera.h"

#include "engine/draw/screen.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

struct Cameras final : System {
  std::vector<Ref<Camera>> enabled;
};

}  // namespace

QM_COMPONENT(Camera);

void Camera::Describe(Schema<Camera>& schema) {
  schema.Field("halfHeight", &Camera::halfHeight).Field("minHalfWidth", &Camera::minHalfWidth);
}

Ref<Camera> Camera::Main() {
  const auto& enabled = Engine::Get<Cameras>().enabled;
  return enabled.empty() ? nullptr : enabled.back();
}

Rect Camera::View() {
  const Ref<Camera> camera = Main();
  const Vec2 shape = Screen::Size() / Screen::Size().y;
  // With a shape 0.5 wide, a half height of 5.4 and a minimum half width of 4, the half height
  // becomes 8.
  const float height = 2 * (camera ? std::max(camera->halfHeight, camera->minHalfWidth / shape.x) : kUsualHalfHeight);
  return Rect::Around(camera ? Vec2(camera->Position()) : Vec2(0), shape * height);
}

Affine Camera::ToScreen() {
  const Rect view = View();
  const float zoom = Screen::Size().y / view.Height();
  return Affine::From(-view.min * zoom, 0, Vec2(zoom));
}

void Camera::OnEnable() { Engine::Get<Cameras>().enabled.emplace_back(this); }
void Camera::OnDisable() { std::erase(Engine::Get<Cameras>().enabled, this); }

}  // namespace qm
