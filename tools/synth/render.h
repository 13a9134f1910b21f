#pragma once

#include <vector>

#include "recipe.h"

namespace qm::synth {

constexpr int kSampleRate = 44100;

/// One channel, with full scale at 1.
using Samples = std::vector<double>;

/// The finished sound: at its loudness, never clipping, and without a seam if it loops. Throws if it is silent.
Samples Render(const Recipe& recipe);

}  // namespace qm::synth
