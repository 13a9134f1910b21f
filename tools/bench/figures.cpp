#include "tools/bench/figures.h"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <fstream>

namespace qm::bench {

void Print(const std::vector<Figure>& figures) {
  size_t what = 4, measured = 8, reference = 9;
  for (const Figure& figure : figures) {
    what = std::max(what, figure.what.size());
    measured = std::max(measured, figure.measured.size());
    reference = std::max(reference, figure.reference.size());
  }
  fmt::print("\n{:<{}}  {:<{}}  {:<{}}  {}\n", "what", what, "measured", measured, "reference", reference, "to reach");
  for (const Figure& figure : figures) {
    fmt::print("{:<{}}  {:<{}}  {:<{}}  {}{}\n", figure.what, what, figure.measured, measured, figure.reference,
               reference, figure.goal, figure.reached ? "" : "  (missed)");
  }
}

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  double kilobytes = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> kilobytes;
      break;
    }
  }
  return kilobytes / 1024;
}

Memory MemoryInUse() {
  constexpr double kMegabyte = 1 << 20;
  const struct mallinfo2 heap = mallinfo2();
  return {ResidentMegabytes(), static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte};
}

}  // namespace qm::bench
