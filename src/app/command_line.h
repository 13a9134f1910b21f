#pragma once

#include <fmt/format.h>

#include <malloc.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <functional>

namespace qm {

/// The allocator's pools that threads share. Without a bound, each thread that allocates while the others hold theirs
/// gets a pool of its own, up to eight for each processor, and keeps the pages it once used there: the helpers that
/// make pictures, the drawing driver's and the local server's.
inline constexpr int kAllocatorPools = 4;

/// Reads the command line and runs the program. A bad flag or an exception is told on standard error, after the
/// program's name, and gives a failing exit code.
inline int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<void()>& program) {
  // Before any thread starts: the allocator fixes its bound when it first needs a new pool.
  mallopt(M_ARENA_MAX, kAllocatorPools);
  try {
    commandLine.parse(argc, argv);
    program();
    return EXIT_SUCCESS;
  } catch (const CLI::Success& help) {
    return commandLine.exit(help);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", commandLine.get_name(), error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace qm
