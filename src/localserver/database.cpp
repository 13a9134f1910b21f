/*
 * Keeps accounts, players, logins, codes and tracked events in one SQLite file. The constructor
 * makes or checks the file, applies the schema and empties the log; after that each method runs
 * its statements through Query or Run on the one connection. The methods open no transaction
 * themselves: a caller groups them with Begin and ends with Settle, which commits and then moves
 * the log into the main file.
 */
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

/// A log begins with a header, and holds each page behind a header of its own.
constexpr std::int64_t kLogHeaderBytes = 32;
constexpr std::int64_t kPageHeaderBytes = 24;

std::filesystem::path LogOf(const std::filesystem::path& file) { return file.string() + "-wal"; }

// A file that is not there counts as 0 bytes, since a log need not exist.
std::int64_t BytesOf(const std::filesystem::path& file) {
  std::error_code missing;
  const std::uintmax_t bytes = std::filesystem::file_size(file, missing);
  return missing ? 0 : static_cast<std::int64_t>(bytes);
}

/// SQLite would make the file readable by all; its side files take after it. A file that has held the accounts and
/// is now empty has lost them, and SQLite would take it for a new one.
std::string PrivateFile(const std::filesystem::path& file, bool heldBefore) {
  if (!std::filesystem::exists(file)) {
    // The connection is opened without the flag that creates files, so the file must exist first.
    // SQLite takes an empty one for a new database.
    WritePrivateFile(file, "");
  } else if (heldBefore && BytesOf(file) == 0) {
    throw std::runtime_error("it is empty, and the accounts that it held are gone");
  }
  return file.string();
}

}  // namespace

// Binds the values to the placeholders from 1 upwards. Text is copied, so a temporary such as
// `Digest(token)` may end before the statement runs.
template <class... Values>
SQLite::Statement Database::Query(const char* sql, const Values&... values) {
  SQLite::Statement statement(connection, sql);
  [[maybe_unused]] int index = 0;
  (statement.bind(++index, values), ...);
  return statement;
}

// Gives nothing when no row came back, which is how callers ask whether a row matched. The first
// column must be an integer.
template <class... Values>
std::optional<std::int64_t> Database::Run(const char* sql, const Values&... values) {
  SQLite::Statement statement = Query(sql, values...);
  std::optional<std::int64_t> result;
  while (statement.executeStep()) result = statement.getColumn(0).getInt64();
  return result;
}

// A damaged file is refused whole, rather than failing request after request. A damaged log is not: it holds at most
// the write that a killed server left unsettled, and SQLite reads it as far as it is whole.
Database::Database(const std::filesystem::path& file, bool heldBefore) try
    : connection(PrivateFile(file, heldBefore), SQLite::OPEN_READWRITE, kBusyMilliseconds) {
  // Measured before the statements below can write to the log or empty it.
  const std::int64_t logBytes = BytesOf(LogOf(file));
  if (connection.execAndGet("PRAGMA quick_check").getString() != "ok") throw std::runtime_error("it is damaged");
  connection.exec(kSchema);
  // The passive pass comes first because it reports the log's pages; once truncated, the log has
  // none to count.
  const std::int64_t pages = Checkpoint("PASSIVE");
  Checkpoint("TRUNCATE");
  const std::int64_t pageBytes = connection.execAndGet("PRAGMA page_size").getInt64() + kPageHeaderBytes;
  // With pages of 4096 bytes, 3 readable pages account for 32 + 3 * 4120 = 12392 bytes. A longer
  // log has a tail that SQLite could not read.
  if (logBytes > (pages == 0 ? 0 : kLogHeaderBytes + pages * pageBytes)) {
    fmt::print(stderr, "The log {} was damaged: the database keeps all that was settled before the last moment\n",
               LogOf(file).string());
  }
} catch (const std::exception& error) {
  // This also catches what opening the connection throws. The members are gone by now, so only the
  // parameters are used.
  throw std::runtime_error(fmt::format("The database {} cannot be used: {}", file.string(), error.what()));
}

void Database::Settle(SQLite::Transaction& transaction) {
  transaction.commit();
  // Must follow the commit, as SQLite runs no checkpoint inside a write transaction.
  Checkpoint("TRUNCATE");
}

std::int64_t Database::Checkpoint(std::string_view mode) {
  SQLite::Statement checkpoint(connection, fmt::format("PRAGMA wal_checkpoint({})", mode));
  // A reader in another connection may hold part of the log back, for the next checkpoint to take.
  return checkpoint.executeStep() ? checkpoint.getColumn(1).getInt64() : 0;
}

AccountId Database::AccountOfDevice(const std::string& deviceId) {
  // A known device breaks UNIQUE and is ignored, so the SELECT finds a row either way.
  Run("INSERT OR IGNORE INTO accounts (device) VALUES (?)", Digest(deviceId));
  return Run("SELECT id FROM accounts WHERE device = ?", Digest(deviceId)).value();
}

AccountId Database::AccountOfEmail(const std::string& email) {
  // Addresses are compared byte for byte: a different case would make a second account.
  Run("INSERT OR IGNORE INTO accounts (email) VALUES (?)", email);
  return Run("SELECT id FROM accounts WHERE email = ?", email).value();
}

bool Database::IsEmailTaken(const std::string& email) {
  return Run("SELECT 1 FROM accounts WHERE email = ?", email).has_value();
}

void Database::BindEmail(AccountId account, const std::string& email) {
  // Throws when another account holds the address, which IsEmailTaken can tell beforehand. With
  // the device cleared, AccountOfDevice makes a new account for it next time.
  Run("UPDATE accounts SET email = ?, device = NULL WHERE id = ?", email, account);
}

std::optional<PlayerId> Database::FindPlayer(AccountId account, int server) {
  return Run("SELECT id FROM players WHERE account = ? AND server = ?", account, server);
}

PlayerId Database::PutPlayer(AccountId account, int server, const Player& player) {
  // An update keeps the row and its id, so tokens that point to the player stay valid. RETURNING
  // gives the id in both cases.
  return Run("INSERT INTO players (account, server, state) VALUES (?, ?, ?) "
             "ON CONFLICT DO UPDATE SET state = excluded.state RETURNING id",
             account, server, Dump(player))
      .value();
}

Player Database::LoadPlayer(PlayerId id) {
  SQLite::Statement row = Query(
      "SELECT state, account, email FROM players JOIN accounts ON accounts.id = account WHERE players.id = ?", id);
  // The id must exist, as reading a column without a row throws.
  row.executeStep();
  auto player = Json::parse(row.getColumn("state").getString()).get<Player>();
  // These three come from the columns and overwrite whatever the stored state gave them.
  player.id = id;
  player.accountId = row.getColumn("account").getInt64();
  player.email = row.getColumn("email").getString();
  return player;
}

void Database::SavePlayer(const Player& player) {
  // An unchanged state matches no row, so nothing is written.
  Run("UPDATE players SET state = ?1 WHERE id = ?2 AND state != ?1", Dump(player), player.id);
}

std::string Database::IssueToken(PlayerId player) {
  std::string token = RandomText(kTokenLength);
  // Earlier tokens stay, so a player can be logged in more than once.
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
  // The address is the primary key, so a new code also resets the expiry and the tries.
  Run("INSERT OR REPLACE INTO codes VALUES (?, ?, ?, ?)", email, Digest(code), expiresAt, tries);
}

bool Database::RedeemCode(const std::string& email, const std::string& code, Time now) {
  // A code is already invalid at the very second it expires.
  Run("DELETE FROM codes WHERE expires <= ? OR tries <= 0", now);
  // The try is taken before the comparison: with 3 tries, the third attempt leaves 0 and can still
  // succeed, and a fourth finds the code deleted. The count lasts only if the caller settles the
  // transaction after a failure too.
  Run("UPDATE codes SET tries = tries - 1 WHERE email = ?", email);
  return Run("DELETE FROM codes WHERE email = ? AND digest = ? RETURNING 1", email, Digest(code)).has_value();
}

std::string Database::IssueTrackingToken() {
  std::string token = RandomText(kTokenLength);
  // A table apart from the players' tokens, so FindLogin does not find these.
  Run("INSERT INTO tracking_tokens VALUES (?)", Digest(token));
  return token;
}

bool Database::IsTrackingToken(const std::string& token) {
  return Run("SELECT 1 FROM tracking_tokens WHERE digest = ?", Digest(token)).has_value();
}

void Database::AddTrackedEvent(const std::string& name, const std::string& value, Time now) {
  // The values follow the order of the table's columns, not that of the parameters.
  Run("INSERT INTO tracked_events VALUES (?, ?, ?)", now, name, value);
}

}  // namespace qm::localserver
