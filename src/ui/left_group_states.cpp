/*
 * Entering either state tweens the left group's parent over half a second to local x 0 or -350,
 * with y and z going to 0.
 */
#include "ui/left_group_states.h"

#include "engine/animation/tween.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

QM_COMPONENT(ShowLeftGroupState);
QM_COMPONENT(HideLeftGroupState);

void LeftGroupState::Describe(Schema<LeftGroupState>& schema) { schema.Field("LeftGroup", &LeftGroupState::leftGroup); }

void LeftGroupState::OnEnable() { Tween::LocalPosition(leftGroup->Parent(), {x, 0, 0}, kSlideSeconds); }

}  // namespace qm
