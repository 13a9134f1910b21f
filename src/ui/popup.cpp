#include "ui/popup.h"

#include "engine/animation/animator.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr int kCloseMilliseconds = 200;

}  // namespace

QM_COMPONENT(Popup);

void Popup::Describe(Schema<Popup>& schema) { schema.Handler("OnClickClose", &Popup::OnClickClose); }

Task<> Popup::Close() {
  if (std::exchange(closing, true)) co_return;
  Get<Animator>()->Play("Off");
  co_await Delay(kCloseMilliseconds);
  GetNode().Destroy();
}

}  // namespace qm
