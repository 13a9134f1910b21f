#pragma once

#include <cstddef>
#include <functional>

namespace qm {

/// Calls `work` once for each index below `count`, on as many threads as the machine has cores, and returns when all
/// calls have. `work` must be safe to run several at once. What it throws ends the process.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace qm
