/*
 * Plays one warning as a chain of tweens: Init unrolls the panel and then shows the text, and
 * Shrink holds it, rolls it up and hides the component. isRunning covers the whole chain, which
 * runs on the real clock.
 */
#include "core/tooltip_controller.h"

#include "engine/animation/tween.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

constexpr float kGrowSeconds = 0.4f;
constexpr float kShowSeconds = 2;
constexpr float kShrinkSeconds = 0.2f;
// Only the width collapses; the height stays at full scale.
constexpr Vec2 kRolledUp{0, 1};

}  // namespace

QM_COMPONENT(TooltipController);

void TooltipController::Describe(Schema<TooltipController>& schema) {
  schema.Field("panel", &TooltipController::panel).Field("messageTxt", &TooltipController::messageTxt);
}

void TooltipController::Init(std::string_view message) {
  // A message that comes while the strip is out is dropped, so two chains never move the same
  // panel.
  if (std::exchange(isRunning, true)) return;
  messageTxt->SetText(std::string(message));
  messageTxt->SetActive(false);
  panel->SetScale(kRolledUp);
  SetActive(true);
  const auto show = [this] {
    messageTxt->SetActive(true);
    Shrink();
  };
  Tween::Scale(panel, Vec2(1), kGrowSeconds, {.clock = Clock::Real, .onEnd = show});
}

void TooltipController::Shrink() {
  const auto hideText = [this] { messageTxt->SetActive(false); };
  const auto finish = [this] {
    SetActive(false);
    isRunning = false;
  };
  Tween::Scale(panel, kRolledUp, kShrinkSeconds,
               {.delay = kShowSeconds, .clock = Clock::Real, .onStart = hideText, .onEnd = finish});
}

}  // namespace qm
