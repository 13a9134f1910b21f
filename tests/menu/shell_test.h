#pragma once

#include "menu/shell/mng_menu.h"
#include "tests/support/services_test.h"

namespace qm {

/// The menu scene of a prepared player.
class ShellTest : public ServicesTest {
 protected:
  void LogIn(std::string_view profile = "veteran") {
    Launch(fmt::format("profile {}", profile));
    LoadStartData();
  }
  /// Until it has landed and its tap guard has run out.
  void OpenMenu() { Play("scene Menu\n wait 0.7"); }
};

}  // namespace qm
