#pragma once

#include "engine/scene/component.h"

namespace qm {

/// The base of a dialog that is made from a template when it is wanted and destroys itself when it is closed. Its node
/// has an animator with the state "Off", as ui/popup has. One that opens while another dim is showing takes the deeper
/// dim of a popup over a popup, so that no edge of the one beneath reads as its own.
class Popup : public Component {
 public:
  static void Describe(Schema<Popup>& schema);

  /// What the close button does.
  virtual void OnClickClose() { Close(); }

 protected:
  void OnCreate() override;
  /// Plays "Off" and destroys the node 0.2 s later, also while the game is paused. A second call does nothing.
  Task<> Close();
  bool IsClosing() const { return closing; }

 private:
  bool closing = false;
};

}  // namespace qm
