/*
 * Declares three optional flags and starts the desktop game with their values, or with defaults
 * for those left empty.
 */
#include "app/command_line.h"
#include "app/desktop_game.h"
#include "app/settings_file.h"
#include "engine/services/data_folder.h"

int main(int argc, char** argv) {
  std::string settingsFile, dataFolder, link;
  CLI::App commandLine("Quillmoor, a game of plants and bog folk.", "quillmoor");
  commandLine.add_option("--config", settingsFile, "The settings file; without one the game serves itself");
  commandLine.add_option("--data-dir", dataFolder, "Where the game keeps its data");
  commandLine.add_option("--link", link, "The link that the game is opened with");

  // RunProgram parses the flags before it calls this, so the variables must be read inside the
  // lambda; before that they are still empty.
  return qm::RunProgram(commandLine, argc, argv, [&] {
    qm::PlayOnDesktop(
        {.settings = settingsFile.empty() ? qm::Settings() : qm::ReadSettingsFile(settingsFile),
         .dataFolder = dataFolder.empty() ? qm::DataFolder::UsualPath("quillmoor") : std::filesystem::path(dataFolder),
         .deepLink = link});
  });
}
