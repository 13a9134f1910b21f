// Measures the optimised game: speed, drawing, scrolling, frame times and memory. Prints each figure beside what it was
// measured against in the same run. These are measurements, not tests: a missed figure is reported, not failed.
//
// Each measure runs in a process of its own, so that none inherits the memory, caches or graphics driver of another.
#include <fmt/ranges.h>
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <map>

#include "app/command_line.h"
#include "engine/base/log.h"
#include "tools/bench/measures.h"

namespace qm::bench {
namespace {

const std::vector<std::filesystem::path> kJourneys = {
    "tests/journeys/plants.journey", "tests/journeys/shop.journey", "tests/journeys/settings.journey",
    "tests/journeys/chapters.journey", "tests/journeys/story-loop.journey"};
const std::vector<std::filesystem::path> kModeJourneys = {"tests/journeys/arena-match.journey",
                                                          "tests/journeys/farm.journey"};
constexpr const char* kMeasures[] = {"launch", "battle",      "drawing", "arena",        "farm",        "scrolling",
                                     "frames", "mode-frames", "memory",  "modes-memory", "drawn-memory"};

std::vector<Figure> Measure(const std::string& name, const Stopwatch& sinceStart) {
  if (name == "launch") return {MeasureLaunch(sinceStart)};
  if (name == "battle") return MeasureBattle();
  if (name == "drawing") return MeasureDrawing();
  if (name == "scrolling") return {MeasureScrolling()};
  if (name == "arena") return MeasureArena();
  if (name == "farm") return MeasureFarm();
  if (name == "frames") return MeasureLongestFrames(kJourneys, "");
  if (name == "mode-frames") return MeasureLongestFrames(kModeJourneys, " in the arena and the farm");
  if (name == "memory") return MeasureMemory();
  if (name == "modes-memory") return MeasureModesMemory();
  if (name == "drawn-memory") return MeasureDrawnMemory();
  throw std::runtime_error("There is no measure " + name);
}

/// Runs the measure in a new process of this program, which writes its figures a field a line.
std::vector<Figure> MeasureApart(const std::string& name) {
  fmt::print(stderr, "Measuring {}\n", name);
  const std::string command = fmt::format("/proc/{}/exe --measure {}", getpid(), name);
  FILE* child = popen(command.c_str(), "r");
  if (!child) throw std::runtime_error("The measure cannot be started");
  std::string output;
  char buffer[4096];
  for (size_t read; (read = fread(buffer, 1, sizeof buffer, child)) > 0;) output.append(buffer, read);
  if (pclose(child) != 0) throw std::runtime_error(fmt::format("The measure of {} failed", name));

  std::vector<Figure> figures;
  std::istringstream lines(output);
  for (Figure figure; std::getline(lines, figure.what);) {
    std::string reached;
    std::getline(lines, figure.measured);
    std::getline(lines, figure.reference);
    std::getline(lines, figure.goal);
    std::getline(lines, reached);
    figure.reached = reached == "1";
    figures.push_back(std::move(figure));
  }
  return figures;
}

}  // namespace
}  // namespace qm::bench

int main(int argc, char** argv) {
  using namespace qm;
  const bench::Stopwatch sinceStart;
  std::string measure;
  CLI::App commandLine("Measures the game.", "quillmoor-bench");
  commandLine.add_option("--measure", measure, fmt::format("Only this one: {}", fmt::join(bench::kMeasures, ", ")));
  return RunProgram(commandLine, argc, argv, [&] {
    Log::SetThreshold(LogLevel::Warning);
    if (!measure.empty()) {
      for (const bench::Figure& figure : bench::Measure(measure, sinceStart)) {
        fmt::print("{}\n{}\n{}\n{}\n{}\n", figure.what, figure.measured, figure.reference, figure.goal,
                   figure.reached ? 1 : 0);
      }
      return;
    }
    std::vector<bench::Figure> figures;
    for (const char* name : bench::kMeasures) {
      for (bench::Figure& figure : bench::MeasureApart(name)) figures.push_back(std::move(figure));
    }
    bench::Print(figures);
  });
}
