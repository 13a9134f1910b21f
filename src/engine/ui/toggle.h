#pragma once

#include "engine/ui/button.h"

namespace qm {

class Toggle;

/// Of the toggles that have joined it, at most one is on.
class ToggleGroup : public Component {
 public:
  static void Describe(Schema<ToggleGroup>& schema);

  /// The one that is on, if any.
  Ref<Toggle> Selected() const { return selected; }

 private:
  friend Toggle;

  /// Whether a tap on the toggle that is on turns it off.
  bool allowSwitchOff = false;
  Ref<Toggle> selected;
};

class Toggle : public Pressable {
 public:
  static void Describe(Schema<Toggle>& schema);

  /// A change fires onValueChanged, after that of the toggle which it turns off.
  void SetIsOn(bool value);
  void SetGroup(const Ref<ToggleGroup>& value);

  Signal<bool> onValueChanged;

 private:
  void OnClicked() override;
  /// Brings the marks and the group in line with `isOn`.
  void Refresh();

  bool isOn = false;
  Ref<ToggleGroup> group;
  /// Active while it is on, and while it is off.
  Ref<Node> onMark, offMark;
};

}  // namespace qm
