#pragma once

#include "engine/ui/button.h"
#include "tests/menu/shell_test.h"

namespace qm {

/// The menu of a prepared player, for the screens of the daily round.
class RewardsFixture : public ShellTest {
 protected:
  /// The first active button on a node of that name.
  static Button& ButtonNamed(std::string_view name) {
    for (const auto& button : FindAll<Button>()) {
      if (button->GetNode().Name() == name) return *button;
    }
    throw std::runtime_error(fmt::format("No button is called {}", name));
  }
};

}  // namespace qm
