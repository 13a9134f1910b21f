/*
 * Fades text in or out one character after another. Both directions share Sweep, which sets a tint
 * for each visible character, waits a step and repeats until all have reached the target. Starting
 * or stopping a reveal first stops the component's running routines.
 */
#include "ui/vertex_reveal_animation.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

constexpr int kOpaque = 255;
constexpr float kSlowestStepSeconds = 0.25f;
constexpr float kSecondsPerFadeSpeed = 0.01f;

}  // namespace

QM_COMPONENT(VertexRevealAnimation);

void VertexRevealAnimation::Describe(Schema<VertexRevealAnimation>& schema) {
  using Self = VertexRevealAnimation;
  schema.Field("FadeSpeed", &Self::fadeSpeed).Field("RolloverCharacterSpread", &Self::rolloverCharacterSpread);
  schema.Field("ColorTintFadeIn", &Self::colorTintFadeIn).Field("ColorTint", &Self::colorTint);
}

void VertexRevealAnimation::StartAnimateVertexFadeInColors() {
  StopAllRoutines();
  StartRoutine(AnimateVertexFadeInColors());
}

void VertexRevealAnimation::StopAnimateVertexFadeInColors() {
  StopAllRoutines();
  Get<Text>()->ResetCharacterTints();
  // Set first, since a listener may begin the next reveal.
  hasComplete = true;
  OnCompleteAnimationFadeIn.Emit();
}

Routine VertexRevealAnimation::AnimateVertexFadeInColors() {
  hasComplete = false;
  co_await Sweep(0, kOpaque, colorTintFadeIn);
  Get<Text>()->ResetCharacterTints();
  OnCompleteAnimationFadeIn.Emit();
  // HasComplete turns true one step after the signal, so a listener that asks at once still gets
  // false.
  co_await NextStep();
  hasComplete = true;
}

Routine VertexRevealAnimation::AnimateVertexFadeOutColors() { return Sweep(kOpaque, 0, colorTint); }

Routine VertexRevealAnimation::Sweep(int from, int to, Color tint) {
  const Ref<Text> text = Get<Text>();
  const int step = static_cast<int>(std::clamp<float>(kOpaque / rolloverCharacterSpread, 1, kOpaque));
  // Rounds up so that the last step reaches the end. A spread of 10 gives a step of 25 and 11
  // steps, since 10 would stop at 250.
  const int stepsEach = (kOpaque + step - 1) / step;

  for (int stepsRun = 1;; ++stepsRun) {
    bool finished = true;
    for (int i = 0; i < text->CharacterCount(); ++i) {
      if (!text->IsCharacterVisible(i)) continue;
      // Character i starts i steps late: at step 3 the first character has taken 3 steps, the
      // third 1 and the fourth none.
      const int taken = std::clamp(stepsRun - i, 0, stepsEach);
      const int opacity = std::clamp(from + (to > from ? step : -step) * taken, 0, kOpaque);
      const Vec3 shade = glm::pow(Vec3(tint), Vec3(static_cast<float>(taken)));
      text->SetCharacterTint(i, Color(shade, static_cast<float>(opacity) / kOpaque));
      finished = finished && opacity == to;
    }
    if (finished) co_return;
    co_await NextStep();
  }
}

RoutineWait VertexRevealAnimation::NextStep() const {
  return RealSeconds(kSlowestStepSeconds - fadeSpeed * kSecondsPerFadeSpeed);
}

}  // namespace qm
