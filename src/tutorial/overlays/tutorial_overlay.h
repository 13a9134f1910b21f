#pragma once

#include "engine/scene/component.h"

namespace qm {

class LeftMenu;
class MenuTabIcon;

/// The root of a guided overlay: a tree of step layers, each a dim layer whose cut-out shows one real control, with a
/// tap area in the cut-out that performs that control's action. Whichever way the overlay goes, the running flag of the
/// tutorials is cleared with it, also when it is destroyed half-way, as when its battle is left.
class TutorialOverlay : public Component {
 public:
  static constexpr float kPadding = 12;

  /// Moves a cut-out or a tap area onto what it shows, wherever that is drawn: on the menu's canvas, among the
  /// battle's figures or in the hud. `offset` is in the target's own world; the piece's depth stays as it is.
  static void PlaceOver(Node& piece, const NodeRef& target, Vec2 offset = {});
  /// The same, and sizes the piece to the target's rectangle, with `padding` around it in the piece's own units.
  static void FitOver(Node& piece, const NodeRef& target, float padding = kPadding);
  /// Taps the first button on the node or below it, as the player would.
  static void Press(const NodeRef& target);
  /// Moves a cut-out and its tap area onto a tab of the home screen's bar; without the bar they stay.
  static void PlaceOnTab(Node& mask, Node& button, Ref<MenuTabIcon> LeftMenu::* tab);
  /// The first node of that name below this one, depth first.
  static Ref<Node> FindBelow(const Node& node, std::string_view name);

 protected:
  void OnDestroy() override;
  /// Takes the taps that land between the steps, on the layer named `hold` under them, or lets them through again.
  /// A lesson whose battle goes on under it takes them only from its first step.
  void HoldTaps(bool hold);
  /// Lets the taps through, and clears the running flag, once.
  void EndTutorial();
  /// Whether a trigger set the running flag for this overlay, which then clears it.
  virtual bool HoldsRunningFlag() const { return true; }
  /// Ends the tutorial and destroys the overlay, after `delay` seconds of game time.
  void Close(float delay = 0);

 private:
  bool ended = false;
};

/// Stops and restarts the battle for the steps that wait for a tap.
void PauseGame();
void ResumeGame();

}  // namespace qm

namespace qm {

/// Keeps a cut-out or a tap area over a control of the real screen that the template names, as `details/play`: a node
/// of that name, below one of the names before it. It looks for it whenever it appears, and sizes itself to it.
class TutorialFocus : public Component {
 public:
  static void Describe(Schema<TutorialFocus>& schema);

  /// The first visible node at the end of such a path, or none.
  static Ref<Node> FindVisible(std::string_view path);

  /// Follows that node from now on, in place of the named one, as `TutorialOverlay::PlaceOver` places it.
  void Follow(const NodeRef& node, bool fit, Vec2 offset = {});

 private:
  void OnEnable() override;
  void LateUpdate() override;

  std::string target;
  /// Added around the control, in the piece's own units.
  float padding = TutorialOverlay::kPadding;
  bool fitSize = true;

  Ref<Node> found;
  Vec2 followOffset{0};
};

}  // namespace qm
