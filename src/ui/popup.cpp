/*
 * Chooses the dim's colour once, on creation, and closes in two steps: the exit animation, then
 * the node's destruction.
 */
#include "ui/popup.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "engine/ui/dim_layer.h"

namespace qm {
namespace {

constexpr int kCloseMilliseconds = 200;
constexpr Color kDimOverPopup{0x24 / 255.f, 0x18 / 255.f, 0x30 / 255.f, 0xe6 / 255.f};

}  // namespace

QM_COMPONENT(Popup);

void Popup::Describe(Schema<Popup>& schema) { schema.Handler("OnClickClose", &Popup::OnClickClose); }

void Popup::OnCreate() {
  const Ref<Node> dimNode = GetNode().FindChild("dim");
  const Ref<DimLayer> dim = dimNode ? dimNode->Get<DimLayer>() : nullptr;
  if (!dim) return;
  const auto dims = FindAll<DimLayer>();
  // The search also finds this popup's own dim, which must not count as another.
  if (std::ranges::any_of(dims, [&](const Ref<DimLayer>& other) { return other != dim; })) dim->SetColor(kDimOverPopup);
}

Task<> Popup::Close() {
  // The flag is raised before the first wait, so a second tap cannot destroy the node twice.
  if (std::exchange(closing, true)) co_return;
  Get<Animator>()->Play("Off");
  // A fixed wait, not the animation's end: an "Off" longer than 200 ms is cut short.
  co_await Delay(kCloseMilliseconds);
  GetNode().Destroy();
}

}  // namespace qm
