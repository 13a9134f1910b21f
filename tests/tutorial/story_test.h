#pragma once

#include <gmock/gmock.h>

#include "tests/support/services_test.h"

namespace qm {

/// The scene "Tutorial", with none of the player's data loaded.
class StoryTest : public ServicesTest {
 protected:
  void Open() { Play("scene Tutorial\n wait 1.1"); }

  /// Taps through the first pages, to the moment when the battle appears.
  void ReadToTheBattle() {
    Launch("profile guest");
    Open();
    for (int page = 0; page < 4; ++page) Play("tap #next\n tap #next");
    Play("wait-for #fadeIn");
  }
};

}  // namespace qm
