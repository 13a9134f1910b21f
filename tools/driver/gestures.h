#pragma once

#include "tools/driver/script.h"
#include "tools/driver/session.h"

// What a finger does, fed to the game's real input. A gesture waits a few seconds for its target to come within
// reach, then throws a `StepFailure`.
namespace qm::driver {

void Hold(Session& session, const Word& target, double seconds);
void Tap(Session& session, const Word& target);
/// Presses and releases at once at a point of the screen, with y up.
void TapAt(Session& session, Vec2 point);
void Drag(Session& session, const Word& from, const Word& to);
/// Turns the wheel over the target; negative notches scroll down.
void Scroll(Session& session, const Word& target, float notches);

/// Taps and drags at random on what can be tapped.
void Monkey(Session& session, int gestures);

}  // namespace qm::driver
