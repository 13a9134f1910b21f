#include "engine/animation/tween.h"
#include "engine/draw/trail.h"
#include "engine/scene/component_registry.h"

namespace qm {

/// A decoration that sweeps its node and its trail to and fro, also while the game is paused.
class MoveInRange final : public Component {
 public:
  static void Describe(Schema<MoveInRange>& schema) { schema.Field("trail", &MoveInRange::trail); }

 private:
  static constexpr Vec3 kSweep{4, 0, 0};
  static constexpr float kSweepSeconds = 0.5f;

  void OnStart() override {
    Tween::Position(this, Position() + kSweep, kSweepSeconds,
                    {.repeat = Repeat::PingPong, .clock = Clock::Real, .onEnd = [this] { trail->Clear(); }});
  }

  Ref<Trail> trail;
};

QM_COMPONENT(MoveInRange);

}  // namespace qm
