#pragma once

#include "engine/scene/template.h"
#include "engine/services/sound.h"
#include "ui/guards.h"

namespace qm {

class Text;

/// The first screen of the scene "Login": play as this device's guest, or open the e-mail panel. After a failure the
/// screen stays, and the player may tap again.
class LoginController : public Component {
 public:
  static void Describe(Schema<LoginController>& schema);

 private:
  void OnStart() override;
  void OnClickLoginAsGuest();
  void OnClickHasAccount() { SpawnLoginPanel(); }
  void SpawnLoginPanel() { loginPanel.Instantiate(this); }

  static void LoginAsGuest();
  static void TrackingLogin();

  Ref<Text> verTxt;
  Template loginPanel;
  Sound bgMusic;
  TapGuard tapGuard;
};

}  // namespace qm
