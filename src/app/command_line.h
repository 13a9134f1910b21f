#pragma once

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <functional>

namespace qm {

/// Reads the command line and runs the program. A bad flag or an exception is told on standard error, after the
/// program's name, and gives a failing exit code.
inline int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<void()>& program) {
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
