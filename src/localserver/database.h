#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "localserver/game/player.h"

namespace qm::localserver {

using AccountId = std::int64_t;
using PlayerId = std::int64_t;

/// All that outlives a run. An account is one identity (a device or an address) and has a player on each game server
/// it has visited. Tokens, codes and device ids are held only as digests. Failures of SQLite throw.
///
/// What is settled goes through the write-ahead log into the main file at once, so that a process killed at any moment
/// leaves it all in the main file, and a log lost or damaged afterwards costs at most the write that was under way.
class Database {
 public:
  /// Refuses a damaged file. `heldBefore` says that the file has been in use, so that an empty one is the loss of every
  /// account and is refused too, rather than begun afresh. A log that the start finds damaged is named on standard
  /// error, and what it held whole is kept.
  explicit Database(const std::filesystem::path& file, bool heldBefore = false);

  /// Rolls back unless it is committed through Settle.
  [[nodiscard]] SQLite::Transaction Begin() { return SQLite::Transaction(connection); }
  /// Commits the transaction and writes it into the main file.
  void Settle(SQLite::Transaction& transaction);

  /// These two make the account when there is none.
  AccountId AccountOfDevice(const std::string& deviceId);
  AccountId AccountOfEmail(const std::string& email);
  bool IsEmailTaken(const std::string& email);
  /// From now on the address opens the account, and the device alone no longer does.
  void BindEmail(AccountId account, const std::string& email);

  std::optional<PlayerId> FindPlayer(AccountId account, int server);
  /// Replaces the state of the account's player on that server, if it has one.
  PlayerId PutPlayer(AccountId account, int server, const Player& player);
  Player LoadPlayer(PlayerId id);
  void SavePlayer(const Player& player);

  struct Login {
    AccountId account;
    PlayerId player;
    int server;
  };
  std::string IssueToken(PlayerId player);
  std::optional<Login> FindLogin(const std::string& token);

  /// Replaces the address's earlier code.
  void PutCode(const std::string& email, const std::string& code, Time expiresAt, int tries);
  /// Whether the code is right and still valid. A right code is used up, and a wrong one costs a try.
  bool RedeemCode(const std::string& email, const std::string& code, Time now);

  std::string IssueTrackingToken();
  bool IsTrackingToken(const std::string& token);
  void AddTrackedEvent(const std::string& name, const std::string& value, Time now);

 private:
  template <class... Values>
  SQLite::Statement Query(const char* sql, const Values&... values);
  /// Runs the statement to its end and gives the first column of its last row.
  template <class... Values>
  std::optional<std::int64_t> Run(const char* sql, const Values&... values);

  /// Moves the log into the main file; "TRUNCATE" also empties it. Gives the pages of the log that SQLite could read,
  /// as a "PASSIVE" one counts them.
  std::int64_t Checkpoint(std::string_view mode);

  SQLite::Database connection;
};

}  // namespace qm::localserver
