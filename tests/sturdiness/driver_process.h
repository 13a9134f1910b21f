#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// How a run of the driver program ended.
struct Ending {
  /// Of a run that exited by itself.
  std::optional<int> exitCode;
  /// The signal that ended it, or 0.
  int signal = 0;
  bool timedOut = false;
  std::string output;
  std::string errors;

  bool Succeeded() const { return exitCode == 0; }
  std::string Describe() const;
};

/// The driver as a program of its own, `quillmoor-drive` beside this test or the one that QUILLMOOR_DRIVE names, on a
/// data folder that outlives it. Its script and what it prints are kept in `scratch`. A launcher, such as a command
/// that runs it as another user, comes before it on the command line.
class DriverProcess {
 public:
  DriverProcess(const std::filesystem::path& dataFolder, std::string_view script, const std::filesystem::path& scratch,
                std::uint64_t seed = 1, const std::vector<std::string>& launcher = {});
  DriverProcess(const DriverProcess&) = delete;
  DriverProcess& operator=(const DriverProcess&) = delete;
  /// Kills it if it still runs.
  ~DriverProcess();

  /// Waits for its end; a run that takes longer is killed and counts as timed out.
  Ending Wait(std::chrono::milliseconds limit = std::chrono::seconds(120));
  /// SIGKILL, as a crash of the machine or the system's reaper would. False when it had already ended.
  bool Kill();

 private:
  Ending Reap(int status) const;

  std::filesystem::path scratch;
  pid_t pid = 0;
  std::optional<Ending> ending;
};

/// Runs a script to its end.
Ending RunDriver(const std::filesystem::path& dataFolder, std::string_view script, const std::filesystem::path& scratch,
                 std::uint64_t seed = 1, const std::vector<std::string>& launcher = {});

}  // namespace qm
