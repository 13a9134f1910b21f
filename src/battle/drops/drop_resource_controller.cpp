/*
 * Shows a reward's picture, lets it rest and flies it to its counter.
 */
#include "battle/drops/drop_resource_controller.h"

#include "battle/drops/curved_flight.h"
#include "core/smart_pool.h"
#include "data/records/pictures.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"

namespace qm {
namespace {

constexpr float kRestSeconds = 0.2f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kArrivalDistance = 0.3f;

}  // namespace

QM_COMPONENT(DropResourceController);

void DropResourceController::InitData(std::string_view resourceType, Vec2 targetPos, Action action) {
  Get<Image>()->SetPicture(RewardIcon(resourceType));
  // A flight still under way must end first, or two routines would move the same node.
  StopAllRoutines();
  StartRoutine(Fly(targetPos, std::move(action)));
}

Routine DropResourceController::Fly(Vec2 targetPos, Action action) {
  const CurvedFlight flight(Position(), targetPos);
  co_await Seconds(kRestSeconds);
  // `t` stops at 1, where the curve has reached `targetPos`, so the loop is sure to end.
  for (float t = 0; glm::distance(Vec2(Position()), targetPos) > kArrivalDistance; co_await NextFrame()) {
    GetNode().SetPosition(flight.At(t));
    t = Clamp01(t + Time::Delta() / kFlightSeconds);
    // Halfway, at `t` 0.5, the scale is 0.75.
    GetNode().SetScale(1 - t / 2);
  }
  if (action) action();
  Pools().Despawn(this);
}

}  // namespace qm
