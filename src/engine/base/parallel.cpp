/*
 * The caller and its helper threads draw indices from one atomic counter until it passes the
 * count.
 */
#include "engine/base/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace qm {

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  if (count == 0) return;
  std::atomic<std::size_t> next = 0;
  const auto takeTurns = [&] {
    for (std::size_t i = next++; i < count; i = next++) work(i);
  };
  const std::size_t threads = std::min<std::size_t>(std::max(std::thread::hardware_concurrency(), 1u), count);
  std::vector<std::jthread> helpers;
  helpers.reserve(threads - 1);
  // Starts at 1 because the caller is a worker too. The helpers join when the vector ends, before
  // the counter they use.
  for (std::size_t i = 1; i < threads; ++i) helpers.emplace_back(takeTurns);
  takeTurns();
}

}  // namespace qm
