/*
 * Spawns pooled pictures at an icon and gives each a tween that also returns it to the pool.
 */
#include "ui/balance_fx.h"

#include "core/smart_pool.h"
#include "engine/base/random.h"

namespace qm {
namespace {

constexpr float kScatter = 0.5f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kFlightStagger = 0.04f;

}  // namespace

void BalanceFx::FlyOff(const NodeRef& parent, const Template& picture, const Node& icon, Vec3 travel, int count) {
  const Vec3 start = icon.Position();
  const bool scatter = count > 1;
  for (int i = 0; i < count; ++i) {
    const Vec3 offset =
        scatter ? Vec3{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter), 0} : Vec3{0};
    const Ref<Node> flyer = Pools().Spawn(picture, start + offset, 0, parent);
    // Five pictures start at 0, 0.04, 0.08, 0.12 and 0.16 s, so the last arrives after 0.66 s.
    const float delay = scatter ? static_cast<float>(i) * kFlightStagger : kFlightStagger;
    // The goal leaves out the scatter, so pictures that start apart meet in one point.
    Tween::Position(flyer, start + travel, kFlightSeconds,
                    {.delay = delay, .clock = Clock::Real, .onEnd = [flyer] { Pools().Despawn(flyer); }});
  }
}

}  // namespace qm
