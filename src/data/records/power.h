#pragma once

namespace qm {

/// The share of a power score that health earns behind a defence. A negative defence counts as none.
float Toughness(float health, float defence);

/// A score cut to a whole number; one that no `int` holds gives the nearest that does.
int WholePower(float score);

}  // namespace qm
