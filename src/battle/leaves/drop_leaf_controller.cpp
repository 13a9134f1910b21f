/*
 * Lets a leaf glide to its resting place and turns a tap into a collected leaf. Move starts a
 * routine that steps the node until it is close enough or play stops. A tap goes through OnSelect
 * to OnCollect, which credits the leaf to the battle and gives the node back to the pool.
 */
#include "battle/leaves/drop_leaf_controller.h"

#include "battle/game_play_controller.h"
#include "core/audio_controller.h"
#include "core/smart_pool.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr float kLandingDistance = 0.3f;
constexpr Vec2 kFlickerScale{1.4f};
constexpr float kFlickerSeconds = 0.5f, kFlickerDelay = 3;

}  // namespace

QM_COMPONENT(DropLeafController);

void DropLeafController::Describe(Schema<DropLeafController>& schema) {
  using Self = DropLeafController;
  schema.Field("speed", &Self::speed).Field("despawnLeafTime", &Self::despawnLeafTime);
  schema.Field("pickLeafSfx", &Self::pickLeafSfx).Handler("Flicker", &Self::Flicker);
}

void DropLeafController::Move(Vec2 destinationPosition) { StartRoutine(Fall(destinationPosition)); }

Routine DropLeafController::Fall(Vec2 destination) {
  const Ref<GamePlayController> battle = GamePlayController::Instance();
  while (battle->IsPlaying() && glm::distance(Vec2(Position()), destination) > kLandingDistance) {
    GetNode().SetPosition(Vec3(MoveTowards(Vec2(Position()), destination, speed * Time::Delta()), 0));
    co_await NextFrame();
  }
  // The loop ends either on landing or because play stopped, so the battle is asked again to tell
  // the two apart.
  if (battle->IsPlaying()) {
    Pools().Despawn(this, despawnLeafTime);
  } else {
    DestroyGo();
  }
}

void DropLeafController::OnSelect() {
  // The exchange sets the flag and returns its old value, so a second tap does nothing until
  // OnEnable clears the flag for the leaf's next use.
  if (!std::exchange(isSelected, true)) OnCollect();
}

void DropLeafController::OnCollect() {
  GamePlayController::Instance()->AddLeaf(1, Vec2(Position()));
  Pools().Despawn(this);
  Audio().PlaySfx(pickLeafSfx);
}

void DropLeafController::Flicker() {
  Tween::Scale(this, kFlickerScale, kFlickerSeconds, {.delay = kFlickerDelay, .repeat = Repeat::PingPong});
}

}  // namespace qm
