// Plays the real game from a script; see docs/driver.md.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "app/settings_file.h"
#include "engine/base/log.h"
#include "tools/driver/player.h"

// The whole run happens inside the function handed to `RunProgram`, so the options it reads by
// reference are the ones declared above.
int main(int argc, char** argv) {
  using namespace qm;
  driver::Session::Options options;
  std::string settingsFile, scriptFile, link;
  bool verbose = false;

  CLI::App commandLine("Plays Quillmoor from a script, on a virtual clock.", "quillmoor-drive");
  commandLine.add_option("--config", settingsFile, "The settings file");
  commandLine.add_option("--data-dir", options.dataFolder, "The data folder; a temporary one by default");
  commandLine.add_option("--link", link, "The link that the game is opened with");
  commandLine.add_option("--seed", options.seed, "The same seed gives the same run");
  commandLine.add_flag("--no-shots", options.skipShots, "Skip the shot steps");
  commandLine.add_flag("--verbose", verbose, "Print the whole log");
  commandLine.add_option("script", scriptFile, "One step a line; - reads standard input")->required();

  return RunProgram(commandLine, argc, argv, [&] {
    Log::SetThreshold(verbose ? LogLevel::Debug : LogLevel::Warning);
    if (!settingsFile.empty()) options.settings = ReadSettingsFile(settingsFile);
    std::ifstream file;
    if (scriptFile != "-") file.open(scriptFile);
    // For "-" the stream is never opened and a fresh stream counts as good, so standard input
    // passes this test. A folder needs its own test, since on some systems opening one succeeds
    // and only reading it fails.
    if (!file || std::filesystem::is_directory(scriptFile)) throw std::runtime_error(scriptFile + ": cannot be read");

    driver::Session session(options);
    // Must come before the script plays: the session hands the link over when it makes the game,
    // which the first step may already cause.
    session.SetDeepLink(link);
    driver::PlayScript(session, file.is_open() ? file : std::cin, scriptFile);
  });
}
