#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::localserver {

struct Options {
  /// Holds the database, the cipher key and the outbox; made when missing, for its owner only.
  std::filesystem::path dataFolder;
  /// The game tables, normally assets/tables.
  std::filesystem::path tablesFolder;
  /// 0 takes a free port.
  int port = 0;
  /// Called from the server's threads, by one request at a time.
  std::function<std::chrono::system_clock::time_point()> clock = std::chrono::system_clock::now;
  /// Fixes the dice. Each route has a sequence of its own, so requests that race each other still roll the same.
  /// Tokens and one-time codes are always random.
  std::optional<std::uint64_t> seed;
};

struct GameServer {
  int id = 0;
  /// A key of the text table "LoginScene".
  std::string name;
  std::string domain;
};

/// What a client must know to talk to the server.
struct ClientSettings {
  std::vector<GameServer> servers;
  std::string accountDomain;
  std::string trackingDomain;
  std::string shortenerDomain;
  std::string shortenerKey;
  std::string cipherKey;
  std::string cipherIv;
};

/// Stands in for two game servers, the account server, the tracking service and the link shortener, on one loopback
/// port. It serves from construction to destruction, one request at a time. The constructor throws when the tables,
/// the data folder or the port cannot be used.
class LocalServer {
 public:
  explicit LocalServer(Options options);
  ~LocalServer();

  const ClientSettings& Settings() const;

  /// Where one-time codes are delivered: a file "<address>.txt" whose first line is the code.
  std::filesystem::path OutboxFolder() const;

  /// Writes the prepared profile "new", "veteran" or "guest" (which has no e-mail address) into the database, over an
  /// earlier copy, and returns its login token. Throws for an unknown profile or server.
  std::string WriteProfile(std::string_view profile, int serverId = 1);
  /// The language of the accounts that a login opens or a profile writes from now on, such as "es"; "en" until this is
  /// called. The profiles that were written before speak it too.
  void OpenAccountsIn(std::string language);

  /// For tests: the next roll of this kind, such as "evolution" or "wheel", comes out as `outcome`, "success" or
  /// "failure" for a roll that is won or lost and the name of a choice otherwise; outcomes fixed one after another
  /// are taken in turn. Throws for a kind that no rule rolls or an outcome that a roll won or lost cannot have.
  void FixNextRoll(std::string_view kind, std::string outcome);

  /// The address with which a written profile logs in, such as "veteran@example.com".
  static std::string ProfileEmail(std::string_view profile);

 private:
  class Host;
  std::unique_ptr<Host> host;
};

}  // namespace qm::localserver
