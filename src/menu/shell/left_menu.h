#pragma once

#include "ui/tab_state_machine.h"

namespace qm {

class Animator;
class Image;
class Text;

/// One tab of the left bar, which juts out while it is selected. The two calls must alternate.
class MenuTabIcon : public Component {
 public:
  static void Describe(Schema<MenuTabIcon>& schema);

  void OnSelected();
  void OnDeselected();

 private:
  void Shift(float distance);

  Ref<Node> icon;
  Ref<Image> highLight;
  Ref<Text> tabName;
};

/// The tab bar beside the home screen, which slides away for every other screen. Its children are its tabs.
class LeftMenu : public TabStateMachine {
 public:
  static void Describe(Schema<LeftMenu>& schema);

  void Hide();
  /// It returns with the battle tab selected.
  void Show();

  Ref<MenuTabIcon> battleTab, plantsTab, storageTab, shopTab, laboratoryTab;

 private:
  void OnCreate() override;

  Ref<Animator> animator;
  bool hidden = false;
};

}  // namespace qm
