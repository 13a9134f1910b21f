/*
 * Keeps a toggle's flag, its two marks and its group's selection in step. SetIsOn and SetGroup
 * store their change and leave the rest to Refresh, which also turns off the toggle that was
 * selected before.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(Toggle);
QM_COMPONENT(ToggleGroup);

void ToggleGroup::Describe(Schema<ToggleGroup>& schema) {
  schema.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void Toggle::Describe(Schema<Toggle>& schema) {
  schema.Base<Pressable>().Field("isOn", &Toggle::isOn).Field("group", &Toggle::group);
  schema.Field("onMark", &Toggle::onMark).Field("offMark", &Toggle::offMark);
  schema.Field("onValueChanged", &Toggle::onValueChanged).AfterRead(&Toggle::Refresh);
}

void Toggle::SetIsOn(bool value) {
  if (std::exchange(isOn, value) == value) return;
  Refresh();
  onValueChanged.Emit(value);
}

void Toggle::SetGroup(const Ref<ToggleGroup>& value) {
  if (group && group->selected == this) group->selected = nullptr;
  group = value;
  Refresh();
}

void Toggle::OnClicked() {
  if (!isOn || !group || group->allowSwitchOff) SetIsOn(!isOn);
}

void Toggle::Refresh() {
  if (onMark) onMark->SetActive(isOn);
  if (offMark) offMark->SetActive(!isOn);
  if (!group || isOn == (group->selected == this)) return;
  // The new selection is stored before the old toggle is switched off. That toggle's own Refresh
  // then finds it off and no longer selected, and returns without clearing the group.
  const Ref<Toggle> before = std::exchange(group->selected, isOn ? this : nullptr);
  if (isOn && before) before->SetIsOn(false);
}

}  // namespace qm
