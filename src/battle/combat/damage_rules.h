#pragma once

namespace qm {

/// What is left of a hit after a defence, for plants and enemies alike: a defence of 3000 halves it, and two draws then
/// move it by up to 5 either way. It has no floor, so a weak hit can heal.
int DamageAfterDefence(int damage, float defence);

/// One draw that succeeds with that chance: never at 0, always at 100.
bool RollPercent(float chance);

}  // namespace qm
