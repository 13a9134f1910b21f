/*
 * Takes readings of the running process and lays finished figures out as a table. Times come from
 * the thread's processor clock, memory from the kernel's accounts under /proc/self and from the
 * allocator. Nothing is kept between calls, so a cost is the difference of two readings.
 * MappedFiles and ResidentOfFilesBeyond share one walk over the mappings: the set from an earlier
 * call to the first tells the second which paths to pass over.
 */
#include "tools/bench/figures.h"

#include <fmt/format.h>
#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

namespace qm::bench {

// Only a difference between two calls on the same thread means anything.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void Print(const std::vector<Figure>& figures) {
  // The widths start at the lengths of the headings, so that a column of short or empty cells
  // still fits its title.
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
  // Stays 0 if the file cannot be read or has no such entry.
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
  // Blocks that the allocator maps singly are missing from uordblks, so hblkhd adds them.
  return {ResidentMegabytes(), static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte};
}

namespace {

/// Calls `visit` with the file and the resident kilobytes of each mapping; the file is empty for memory of its own.
void VisitMappings(const std::function<void(const std::string& file, double kilobytes)>& visit) {
  std::ifstream smaps("/proc/self/smaps");
  std::string file;
  for (std::string line; std::getline(smaps, line);) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    // Follows its mapping's heading, so `file` is already set.
    if (first == "Rss:") {
      double kilobytes = 0;
      words >> kilobytes;
      visit(file, kilobytes);
    } else if (first.find('-') != std::string::npos && first.back() != ':') {
      // A mapping's heading: range, access, offset, device, inode and the path of a file, if any.
      std::string access, offset, device, inode;
      words >> access >> offset >> device >> inode;
      // Takes the rest of the line, which keeps a path with spaces whole.
      std::getline(words >> std::ws, file);
      // Names such as [heap] or [stack] are no files.
      if (!file.starts_with('/')) file.clear();
    }
  }
}

}  // namespace

std::set<std::string> MappedFiles() {
  std::set<std::string> files;
  VisitMappings([&](const std::string& file, double /*kilobytes*/) {
    if (!file.empty()) files.insert(file);
  });
  return files;
}

double ResidentOfFilesBeyond(const std::set<std::string>& earlier) {
  double kilobytes = 0;
  VisitMappings([&](const std::string& file, double resident) {
    // A file mapped in several pieces adds up over all of them.
    if (!file.empty() && !earlier.contains(file)) kilobytes += resident;
  });
  return kilobytes / 1024;
}

}  // namespace qm::bench
