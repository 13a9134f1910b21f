/*
 * Starts the driver program as a child process and turns its end into a value that tests can
 * check. The constructor writes the script to the scratch folder and spawns the child with its
 * three standard streams tied to files there. Wait and Kill both collect the child through waitpid
 * and keep the result in one stored ending, which marks the pid as spent.
 */
#include "tests/sturdiness/driver_process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/base/files.h"

namespace qm {
namespace fs = std::filesystem;

namespace {

fs::path DriverProgram() {
  const char* chosen = std::getenv("QUILLMOOR_DRIVE");
  return chosen && *chosen ? fs::path(chosen) : fs::path(QUILLMOOR_DRIVE);
}

std::string ReadOrEmpty(const fs::path& file) { return ReadFile(file).value_or(""); }

}  // namespace

std::string Ending::Describe() const {
  // The timeout is asked first, because a hung run was killed and so usually carries signal 9 too.
  std::string how = timedOut        ? "it hung"
                    : signal != 0   ? fmt::format("it died of signal {}", signal)
                    : exitCode == 0 ? "it succeeded"
                                    : fmt::format("it exited with {}", exitCode.value_or(-1));
  return fmt::format("{}\n{}{}", how, errors, output.substr(0, 4000));
}

DriverProcess::DriverProcess(const fs::path& dataFolder, std::string_view script, const fs::path& scratch,
                             std::uint64_t seed, const std::vector<std::string>& launcher)
    : scratch(scratch) {
  fs::create_directories(scratch);
  if (!ReplaceFile(scratch / "script.txt", script)) throw std::runtime_error("The script cannot be written");

  // The script comes on standard input, which is opened before a launcher can drop privileges.
  std::vector<std::string> words = launcher;
  words.insert(words.end(), {DriverProgram().string(), "--no-shots", "--seed", std::to_string(seed), "--data-dir",
                             dataFolder.string(), "-"});
  // The launcher's first word if there is one, otherwise the driver; posix_spawnp looks up a name
  // without a slash in PATH.
  const std::string program = words.front();
  std::vector<char*> argv;
  // These pointers reach into the strings of words, which must stay unchanged until the spawn.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  const std::string out = (scratch / "output.txt").string(), err = (scratch / "errors.txt").string();
  const std::string in = (scratch / "script.txt").string();
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
  // Truncated, so a scratch folder used again shows only the latest run; two runs at once need
  // separate folders.
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int failed = posix_spawnp(&pid, program.c_str(), &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  // Throwing here skips the destructor, which would otherwise call kill with pid 0 and signal the
  // test's own process group.
  if (failed != 0) throw std::runtime_error(fmt::format("{} cannot be started", program));
}

DriverProcess::~DriverProcess() {
  if (Kill()) Wait();
}

Ending DriverProcess::Wait(std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  int status = 0;
  // Once reaped, the pid may belong to another process, so later calls return the stored ending.
  while (!ending) {
    if (waitpid(pid, &status, WNOHANG) == pid) {
      ending = Reap(status);
    } else if (std::chrono::steady_clock::now() > end) {
      ::kill(pid, SIGKILL);
      // Blocks until the killed child is reaped. If it exited just before the signal, its exit
      // code is kept beside timedOut.
      waitpid(pid, &status, 0);
      ending = Reap(status);
      ending->timedOut = true;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  return *ending;
}

bool DriverProcess::Kill() {
  int status = 0;
  if (ending) return false;
  if (waitpid(pid, &status, WNOHANG) == pid) {
    ending = Reap(status);
    return false;
  }
  ::kill(pid, SIGKILL);
  // The child is not reaped yet: Wait must follow to collect it and record the signal.
  return true;
}

Ending DriverProcess::Reap(int status) const {
  Ending reaped{.output = ReadOrEmpty(scratch / "output.txt"), .errors = ReadOrEmpty(scratch / "errors.txt")};
  if (WIFEXITED(status)) reaped.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) reaped.signal = WTERMSIG(status);
  return reaped;
}

Ending RunDriver(const fs::path& dataFolder, std::string_view script, const fs::path& scratch, std::uint64_t seed,
                 const std::vector<std::string>& launcher) {
  return DriverProcess(dataFolder, script, scratch, seed, launcher).Wait();
}

}  // namespace qm
