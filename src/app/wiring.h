#pragma once

namespace qm {

/// Hands the lower tiers the parts of the upper ones that they call through an interface. Runs once for each run of
/// the game, when the engine stands and before the first scene loads.
void ConnectFeatures();

}  // namespace qm
