#include "localserver/database.h"

#include <fmt/format.h>

#include "localserver/base/secrets.h"

namespace qm::localserver {
namespace {

constexpr std::size_t kTokenLength = 48;
constexpr int kBusyMilliseconds = 2000;

constexpr const char* kSchema = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  PRAGMA foreign_keys = ON;
  BEGIN;
  CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, device TEXT UNIQUE, email TEXT UNIQUE);
  CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, account INTEGER NOT NULL REFERENCES accounts,
                                      server INTEGER NOT NULL, state TEXT NOT NULL, UNIQUE (account, server));
  CREATE TABLE IF NOT EXISTS tokens (digest TEXT PRIMARY KEY, player INTEGER NOT NULL REFERENCES players);
  CREATE TABLE IF NOT EXISTS codes (email TEXT PRIMARY KEY, digest TEXT NOT NULL, expires INTEGER NOT NULL,
                                    tries INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS tracking_tokens (digest TEXT PRIMARY KEY);
  CREATE TABLE IF NOT EXISTS tracked_events (time INTEGER NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL);
  COMMIT;
)";

/// SQLite would make the file readable by all; its side files take after it.
std::string PrivateFile(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) WritePrivateFile(file, "");
  return file.string();
}

}  // namespace

template <class... Values>
SQLite::Statement Database::Query(const char* sql, const Values&... values) {
  SQLite::Statement statement(connection, sql);
  [[maybe_unused]] int index = 0;
  (statement.bind(++index, values), ...);
  return statement;
}

template <class... Values>
std::optional<std::int64_t> Database::Run(const char* sql, const Values&... values) {
  SQLite::Statement statement = Query(sql, values...);
  std::optional<std::int64_t> result;
  while (statement.executeStep()) result = statement.getColumn(0).getInt64();
  return result;
}

// A damaged file is refused whole, rather than failing request after request.
Database::Database(const std::filesystem::path& file) try
    : connection(PrivateFile(file), SQLite::OPEN_READWRITE, kBusyMilliseconds) {
  if (connection.execAndGet("PRAGMA quick_check").getString() != "ok") throw std::runtime_error("it is damaged");
  connection.exec(kSchema);
} catch (const std::exception& error) {
  throw std::runtime_error(fmt::format("The database {} cannot be used: {}", file.string(), error.what()));
}

AccountId Database::AccountOfDevice(const std::string& deviceId) {
  Run("INSERT OR IGNORE INTO accounts (device) VALUES (?)", Digest(deviceId));
  return Run("SELECT id FROM accounts WHERE device = ?", Digest(deviceId)).value();
}

AccountId Database::AccountOfEmail(const std::string& email) {
  Run("INSERT OR IGNORE INTO accounts (email) VALUES (?)", email);
  return Run("SELECT id FROM accounts WHERE email = ?", email).value();
}

bool Database::IsEmailTaken(const std::string& email) {
  return Run("SELECT 1 FROM accounts WHERE email = ?", email).has_value();
}

void Database::BindEmail(AccountId account, const std::string& email) {
  Run("UPDATE accounts SET email = ?, device = NULL WHERE id = ?", email, account);
}

std::optional<PlayerId> Database::FindPlayer(AccountId account, int server) {
  return Run("SELECT id FROM players WHERE account = ? AND server = ?", account, server);
}

PlayerId Database::PutPlayer(AccountId account, int server, const Player& player) {
  return Run("INSERT INTO players (account, server, state) VALUES (?, ?, ?) "
             "ON CONFLICT DO UPDATE SET state = excluded.state RETURNING id",
             account, server, Dump(player))
      .value();
}

Player Database::LoadPlayer(PlayerId id) {
  SQLite::Statement row = Query(
      "SELECT state, account, email FROM players JOIN accounts ON accounts.id = account WHERE players.id = ?", id);
  row.executeStep();
  auto player = Json::parse(row.getColumn("state").getString()).get<Player>();
  player.id = id;
  player.accountId = row.getColumn("account").getInt64();
  player.email = row.getColumn("email").getString();
  return player;
}

void Database::SavePlayer(const Player& player) {
  Run("UPDATE players SET state = ?1 WHERE id = ?2 AND state != ?1", Dump(player), player.id);
}

std::string Database::IssueToken(PlayerId player) {
  std::string token = RandomText(kTokenLength);
  Run("INSERT INTO tokens VALUES (?, ?)", Digest(token), player);
  return token;
}

std::optional<Database::Login> Database::FindLogin(const std::string& token) {
  SQLite::Statement row =
      Query("SELECT account, player, server FROM tokens JOIN players ON id = player WHERE digest = ?", Digest(token));
  if (!row.executeStep()) return std::nullopt;
  return Login{row.getColumn("account").getInt64(), row.getColumn("player").getInt64(),
               row.getColumn("server").getInt()};
}

void Database::PutCode(const std::string& email, const std::string& code, Time expiresAt, int tries) {
  Run("INSERT OR REPLACE INTO codes VALUES (?, ?, ?, ?)", email, Digest(code), expiresAt, tries);
}

bool Database::RedeemCode(const std::string& email, const std::string& code, Time now) {
  Run("DELETE FROM codes WHERE expires <= ? OR tries <= 0", now);
  Run("UPDATE codes SET tries = tries - 1 WHERE email = ?", email);
  return Run("DELETE FROM codes WHERE email = ? AND digest = ? RETURNING 1", email, Digest(code)).has_value();
}

std::string Database::IssueTrackingToken() {
  std::string token = RandomText(kTokenLength);
  Run("INSERT INTO tracking_tokens VALUES (?)", Digest(token));
  return token;
}

bool Database::IsTrackingToken(const std::string& token) {
  return Run("SELECT 1 FROM tracking_tokens WHERE digest = ?", Digest(token)).has_value();
}

void Database::AddTrackedEvent(const std::string& name, const std::string& value, Time now) {
  Run("INSERT INTO tracked_events VALUES (?, ?, ?)", now, name, value);
}

}  // namespace qm::localserver
