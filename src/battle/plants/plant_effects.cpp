/*
 * Times the numbers that skills put on a plant, zeroing each when its effect ends, and ends all of
 * a plant's effects in one call.
 */
#include "battle/plants/plant_effects.h"

namespace qm {

void TimedValue::Set(Component& owner, float amount, float seconds, Action onEnd) {
  effect.Start(
      owner, seconds, [&] { value = amount; },
      [this, onEnd = std::move(onEnd)] {
        // Zeroed before `onEnd` runs, so a callback that reads the value already finds 0.
        value = 0;
        if (onEnd) onEnd();
      });
}

void PlantEffects::EndAll() {
  for (TimedValue* timed : {&debuffHealing, &debuffDef, &buffDef, &buffAtk, &buffAS, &virtualHP}) timed->effect.End();
  for (TimedEffect* effect : {&shield, &untouchable, &stun}) effect->End();
  std::ranges::for_each(increaseHpBase.runs, &TimedEffect::End);
  std::ranges::for_each(increaseDefBase.runs, &TimedEffect::End);
}

}  // namespace qm
