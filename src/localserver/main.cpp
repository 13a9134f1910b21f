// quillmoor-server: the local server on its own, for a client that is given its settings file.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "localserver/base/json.h"
#include "localserver/base/secrets.h"
#include "localserver/local_server.h"

namespace qm::localserver {
namespace {

constexpr int kDefaultPort = 8470;

// An empty XDG_DATA_HOME counts as unset. With it at /srv/data the folder is
// /srv/data/quillmoor-server; otherwise it lies under HOME, or under the working folder when HOME
// is unset too.
std::filesystem::path DefaultDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    return std::filesystem::path(data) / "quillmoor-server";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/quillmoor-server";
}

Json SettingsFile(const ClientSettings& settings, const std::filesystem::path& outbox) {
  const Json servers = ArrayOf(settings.servers, [](const GameServer& server) {
    return Json{{"id", server.id}, {"name", server.name}, {"domain", server.domain}};
  });
  return {{"servers", servers},
          {"accountDomain", settings.accountDomain},
          {"trackingDomain", settings.trackingDomain},
          {"trackingTestDomain", settings.trackingDomain},
          {"shortenerDomain", settings.shortenerDomain},
          {"shortenerKey", settings.shortenerKey},
          {"cipherKey", settings.cipherKey},
          {"cipherIv", settings.cipherIv},
          // The client may be started from another folder.
          {"outboxFolder", std::filesystem::absolute(outbox).lexically_normal().string()}};
}

void ServeUntilInterrupted(const Options& options) {
  // Blocked before the server's threads begin, so that only the wait below receives them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // Blocking also keeps Ctrl-C from ending the process at once, which would skip the server's
  // destructor; sigwait needs its signals blocked as well.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  const LocalServer server(options);
  const std::filesystem::path file = options.dataFolder / "settings.json";
  // Holds cipherKey, cipherIv and shortenerKey, hence the private file. It is written at each
  // start and only once the server exists, because the settings and the outbox folder are read
  // from it.
  WritePrivateFile(file, Dump(SettingsFile(server.Settings(), server.OutboxFolder()), 2) + '\n');
  fmt::print("Client settings: {}\nOne-time codes:  {}\nPress Ctrl-C to stop.\n", file.string(),
             server.OutboxFolder().string());
  // Output to a pipe or a file is buffered in full, so without the flush a program that started
  // the server would not see these paths while the wait below lasts.
  std::fflush(stdout);

  int received = 0;
  sigwait(&signals, &received);
}

}  // namespace
}  // namespace qm::localserver

int main(int argc, char** argv) {
  using namespace qm::localserver;
  Options options{.dataFolder = DefaultDataFolder(), .port = kDefaultPort};
  CLI::App app("Quillmoor's local server. It listens on loopback only.");
  app.option_defaults()->always_capture_default();
  app.add_option("--port", options.port, "The port; 0 takes a free one")->check(CLI::Range(0, 65535));
  app.add_option("--data-dir", options.dataFolder,
                 "Holds the database, the keys, the outbox and the client's settings");
  CLI11_PARSE(app, argc, argv);

  try {
    // Found from the program's own file, not from the working folder: /opt/q/bin/quillmoor-server
    // gives /opt/q/assets/tables. It stands inside the try because read_symlink throws when it
    // fails.
    options.tablesFolder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets/tables";
    ServeUntilInterrupted(options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "quillmoor-server: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
