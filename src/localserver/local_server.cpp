#include "localserver/local_server.h"

#include <fmt/format.h>

#include <fstream>
#include <mutex>

#include "localserver/database.h"
#include "localserver/game/profiles.h"
#include "localserver/listener.h"
#include "localserver/routes/routes.h"

namespace qm::localserver {
namespace {

constexpr int kGameServers = 2;
constexpr std::size_t kShortenerKeyLength = 39;

/// Made at the first start, and kept: the client's files are enciphered with them.
struct Keys {
  std::string cipherKey;
  std::string cipherIv;
  std::string shortenerKey;
  JSON_FIELDS(Keys, cipherKey, cipherIv, shortenerKey)
};

std::filesystem::path KeysFile(const std::filesystem::path& folder) { return folder / "keys.json"; }

/// The keys are made after the database, so a folder that holds them has held the database too.
Database OpenDatabase(const std::filesystem::path& folder) {
  MakePrivateFolder(folder);
  return Database(folder / "server.db", std::filesystem::exists(KeysFile(folder)));
}

Keys LoadKeys(const std::filesystem::path& folder) {
  const std::filesystem::path file = KeysFile(folder);
  if (!std::filesystem::exists(file)) {
    WritePrivateFile(file, Dump(Keys{RandomText(Cipher::kKeyLength), RandomText(Cipher::kIvLength),
                                     RandomText(kShortenerKeyLength)}));
  }
  const Json stored = Json::parse(std::ifstream(file), nullptr, false);
  Keys keys = stored.is_object() ? stored.get<Keys>() : Keys{};
  if (keys.cipherKey.size() != Cipher::kKeyLength || keys.cipherIv.size() != Cipher::kIvLength) {
    throw std::runtime_error(fmt::format("The keys in {} are damaged", file.string()));
  }
  return keys;
}

ClientSettings MakeSettings(const std::string& origin, const Keys& keys) {
  ClientSettings settings{.accountDomain = origin + kAccountRoot,
                          .trackingDomain = origin + kTrackingRoot,
                          .shortenerDomain = origin + kShortenerRoot,
                          .shortenerKey = keys.shortenerKey,
                          .cipherKey = keys.cipherKey,
                          .cipherIv = keys.cipherIv};
  for (int id = 1; id <= kGameServers; ++id) {
    settings.servers.push_back({id, fmt::format("server_{}", id), fmt::format("{}{}/{}", origin, kGameRoot, id)});
  }
  return settings;
}

Reply ErrorReply(Status status, std::string_view message) {
  return {status, Dump({{"statusCode", status}, {"message", message}})};
}

}  // namespace

class LocalServer::Host {
 public:
  explicit Host(Options given)
      : options(std::move(given)),
        database(OpenDatabase(options.dataFolder)),
        keys(LoadKeys(options.dataFolder)),
        cipher{keys.cipherKey, keys.cipherIv},
        outbox(options.dataFolder / "outbox"),
        tables(options.tablesFolder),
        router(MakeRouter()),
        seed(options.seed.value_or(std::random_device()())),
        listener(options.port) {
    MakePrivateFolder(outbox);
    settings = MakeSettings(listener.Origin(), keys);
    listener.Serve([this](const Request& request) { return Answer(request); });
  }

  const ClientSettings& Settings() const { return settings; }
  const std::filesystem::path& Outbox() const { return outbox; }

  std::string WriteProfile(std::string_view profile, int serverId) {
    if (serverId < 1 || serverId > kGameServers) throw std::invalid_argument(fmt::format("No server {}", serverId));
    const std::scoped_lock lock(turn);
    Player player = MakePlayer(tables, profile, Now());
    player.language = accountLanguage;
    SQLite::Transaction transaction = database.Begin();
    const AccountId account = profile == kGuestProfile ? database.AccountOfDevice(RandomText(Cipher::kKeyLength))
                                                       : database.AccountOfEmail(ProfileEmail(profile));
    const PlayerId written = database.PutPlayer(account, serverId, player);
    std::string token = database.IssueToken(written);
    database.Settle(transaction);
    profilesWritten.push_back(written);
    return token;
  }

  /// The profiles written so far speak the language too, as the accounts that are opened from now on will.
  void OpenAccountsIn(std::string language) {
    const std::scoped_lock lock(turn);
    accountLanguage = std::move(language);
    SQLite::Transaction transaction = database.Begin();
    for (const PlayerId id : profilesWritten) {
      Player player = database.LoadPlayer(id);
      player.language = accountLanguage;
      database.SavePlayer(player);
    }
    database.Settle(transaction);
  }

  void FixNextRoll(std::string_view kind, std::string outcome) {
    const std::scoped_lock lock(turn);
    fixedRolls.Fix(kind, std::move(outcome));
  }

 private:
  Time Now() const { return std::chrono::system_clock::to_time_t(options.clock()); }

  Reply Answer(const Request& request) {
    const std::scoped_lock lock(turn);
    std::string language;
    try {
      return {Status::Ok, Dump(Transact(request, language))};
    } catch (const Refusal& refusal) {
      return ErrorReply(refusal.status, tables.Say(refusal, language));
    } catch (const std::exception& error) {
      fmt::print(stderr, "The local server failed: {}\n", error.what());
      return ErrorReply(Status::Broken, tables.Say(Refusal("Something went wrong on the server."), language));
    }
  }

  Json Transact(const Request& request, std::string& language) {
    auto [route, params] = router.Find(request.method, request.path);
    Call call{.tables = tables,
              .settings = settings,
              .cipher = cipher,
              .outbox = outbox,
              .database = database,
              .dice = dice.try_emplace(route.name, seed, route.name, &fixedRolls).first->second,
              .now = Now(),
              .language = language,
              .accountLanguage = accountLanguage,
              .params = std::move(params),
              .query = request.query,
              .bearer = request.bearer,
              .body = request.body.empty() ? Json() : ParseBody(request.body)};
    SQLite::Transaction transaction = database.Begin();
    try {
      Json answer = route.handler(call);
      database.Settle(transaction);
      return answer;
    } catch (const CountedRefusal&) {
      database.Settle(transaction);
      throw;
    }
  }

  const Options options;
  std::string accountLanguage = "en";
  Database database;
  std::vector<PlayerId> profilesWritten;
  const Keys keys;
  const Cipher cipher;
  const std::filesystem::path outbox;
  const Tables tables;
  const Router router;
  const std::uint64_t seed;
  /// By route.
  std::map<std::string, Dice> dice;
  FixedRolls fixedRolls;
  ClientSettings settings;
  std::mutex turn;
  /// Last, so that it stops before anything that its requests use is destroyed.
  Listener listener;
};

LocalServer::LocalServer(Options options) : host(std::make_unique<Host>(std::move(options))) {}

LocalServer::~LocalServer() = default;

const ClientSettings& LocalServer::Settings() const { return host->Settings(); }

std::filesystem::path LocalServer::OutboxFolder() const { return host->Outbox(); }

std::string LocalServer::WriteProfile(std::string_view profile, int serverId) {
  return host->WriteProfile(profile, serverId);
}

void LocalServer::OpenAccountsIn(std::string language) { host->OpenAccountsIn(std::move(language)); }

void LocalServer::FixNextRoll(std::string_view kind, std::string outcome) {
  host->FixNextRoll(kind, std::move(outcome));
}

std::string LocalServer::ProfileEmail(std::string_view profile) { return fmt::format("{}@example.com", profile); }

}  // namespace qm::localserver
