#pragma once

#include <chrono>
#include <set>
#include <string>
#include <vector>

namespace qm::bench {

/// Wall time, in seconds, since it was made.
class Stopwatch {
 public:
  double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }

 private:
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

/// The processor time that the calling thread has used, in seconds.
double ThreadSeconds();

/// One measured figure, beside what it was measured against in the same run and the figure it is meant to reach.
struct Figure {
  std::string what;
  std::string measured;
  std::string reference;
  std::string goal;
  bool reached = false;
};

void Print(const std::vector<Figure>& figures);

/// The memory that the process holds now, in megabytes.
double ResidentMegabytes();

struct Memory {
  /// In megabytes: all that the process holds, and what of it the allocator has handed out.
  double resident = 0, heap = 0;
};
Memory MemoryInUse();

/// The files that the process maps now.
std::set<std::string> MappedFiles();
/// In megabytes: what the process holds of the files that it maps but for those.
double ResidentOfFilesBeyond(const std::set<std::string>& earlier);

}  // namespace qm::bench
