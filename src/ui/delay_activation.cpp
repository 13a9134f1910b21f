/*
 * Waits `delay` real seconds in a routine begun at start, then activates `obj`, or does nothing if
 * that is unset.
 */
#include "ui/delay_activation.h"

#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(DelayActivation);

void DelayActivation::Describe(Schema<DelayActivation>& schema) {
  schema.Field("delay", &DelayActivation::delay).Field("obj", &DelayActivation::obj);
}

Routine DelayActivation::ActivateLater() {
  co_await RealSeconds(delay);
  if (obj) obj->SetActive(true);
}

}  // namespace qm
