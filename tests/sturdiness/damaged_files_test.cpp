// The game started on a data folder of which one file is cut short, emptied or garbled, or on one that cannot be
// made: it recovers, perhaps at the login, or refuses with one clear line; it never crashes or hangs.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <unistd.h>

#include <thread>

#include "engine/base/files.h"
#include "engine/base/temporary_folder.h"
#include "engine/base/text.h"
#include "tests/sturdiness/driver_process.h"
#include "tests/sturdiness/stored_players.h"

namespace qm {
namespace {

using namespace testing;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

/// Every file that a start, a battle and its result leave in the data folder.
constexpr const char* kFiles[] = {
    "preferences.json",   "preferences.key", "device-id",        "ctd.dat",          "enm.dat",
    "notifications.json", "analytics.jsonl", "server/keys.json", "server/server.db",
};

enum class Damage { CutShort, Emptied, Garbled };

constexpr std::pair<Damage, const char*> kDamages[] = {
    {Damage::CutShort, "CutShort"}, {Damage::Emptied, "Emptied"}, {Damage::Garbled, "Garbled"}};

void Inflict(Damage damage, const fs::path& file) {
  std::string contents = ReadFile(file).value();
  switch (damage) {
    case Damage::CutShort:
      contents.resize(contents.size() / 2);
      break;
    case Damage::Emptied:
      contents.clear();
      break;
    case Damage::Garbled:
      // A stretch in the middle, as a torn write would leave it.
      for (size_t at = contents.size() / 3; at < contents.size() * 2 / 3; at += 3) contents[at] = '\xA5';
      break;
  }
  ASSERT_TRUE(ReplaceFile(file, contents));
}

/// The scene that the driver listed last.
std::string LastScene(const std::string& output) {
  const size_t at = output.rfind("Scenes: ");
  if (at == std::string::npos) return "";
  return output.substr(at + 8, output.find('\n', at) - at - 8);
}

/// A refusal is one line on standard error that names what is wrong, and a failing exit.
void ExpectOneClearLine(const Ending& ending, std::string_view names) {
  ASSERT_TRUE(ending.exitCode.has_value() && !ending.timedOut) << ending.Describe();
  EXPECT_NE(ending.exitCode, 0);
  EXPECT_THAT(ending.errors, MatchesRegex("quillmoor-drive: [^\n]+\n")) << ending.Describe();
  EXPECT_THAT(ending.errors, HasSubstr(names));
}

class DamagedFilesTest : public TestWithParam<std::tuple<const char*, std::pair<Damage, const char*>>> {
 protected:
  /// A veteran's folder after a battle, made once.
  static void SetUpTestSuite() {
    played = std::make_unique<TemporaryFolder>();
    const Ending ending = RunDriver(played->Path() / "data", R"(profile veteran
                                                               battle 1 1
                                                               wait-for "Tap to continue" 180
                                                               tap "Tap to continue"
                                                               wait-scene Menu
                                                               wait 1)",
                                    played->Path() / "scratch");
    ASSERT_TRUE(ending.Succeeded()) << ending.Describe();
  }
  static void TearDownTestSuite() { played.reset(); }

  static std::unique_ptr<TemporaryFolder> played;
  const TemporaryFolder scratch;
};

std::unique_ptr<TemporaryFolder> DamagedFilesTest::played;

TEST_P(DamagedFilesTest, TheGameRecoversOrRefusesWithOneLine) {
  const auto [name, damage] = GetParam();
  const fs::path data = scratch.Path() / "data";
  fs::copy(played->Path() / "data", data, fs::copy_options::recursive);
  ASSERT_TRUE(fs::exists(data / name)) << "The game no longer writes " << name;
  Inflict(damage.first, data / name);

  Ending start = RunDriver(data, "wait 10\nlist", scratch.Path() / "start");
  ASSERT_FALSE(start.timedOut || start.signal != 0) << start.Describe();
  if (!start.Succeeded()) {
    std::cout << "Refused: " << start.errors;
    return ExpectOneClearLine(start, fs::path(name).filename().string());
  }

  // It recovered: the game works, perhaps after a notice that leads to the login, and so it does at the next start.
  const bool notice = start.output.find("#oneButton/ok") != std::string::npos;
  const std::string steps = notice ? "wait 10\ntap #oneButton/ok\nwait 5\nlist" : "wait 10\nlist";
  if (notice) start = RunDriver(data, steps, scratch.Path() / "notice");
  ASSERT_TRUE(start.Succeeded()) << start.Describe();
  const std::string scene = LastScene(start.output);
  ASSERT_THAT(scene, AnyOf("Menu", "Login")) << start.Describe();
  std::cout << "Recovered at the scene " << scene << (notice ? ", after a notice\n" : "\n");
  const std::string goOn = steps + (scene == "Menu" ? R"(
                                                         tap #leftBar/plants
                                                         wait-for "Sort by")"
                                                    : R"(
                                                         tap "I have an account"
                                                         wait-for #email)");
  const Ending next = RunDriver(data, goOn, scratch.Path() / "next");
  EXPECT_TRUE(next.Succeeded()) << next.Describe();
  // The database, above all, is never begun afresh in the place of one that held the accounts.
  EXPECT_THAT(StoredHoldings(data), Contains(Key("1 gold")));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFilesTest, Combine(ValuesIn(kFiles), ValuesIn(kDamages)), [](const auto& info) {
  std::string name = fmt::format("{}_{}", std::get<1>(info.param).second, std::get<0>(info.param));
  std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '_'; });
  return name;
});

/// The server's side files after a kill: the log of what is being written, and the index of the log.
constexpr const char* kSideFiles[] = {"server/server.db-wal", "server/server.db-shm"};

class KilledSessionTest : public TestWithParam<std::tuple<const char*, std::pair<Damage, const char*>>> {
 protected:
  /// A veteran's folder, killed with SIGKILL in the menu after a battle was settled, and what its server settled.
  static void SetUpTestSuite() {
    killed = std::make_unique<TemporaryFolder>();
    const fs::path data = killed->Path() / "data";
    ASSERT_TRUE(RunDriver(data, "profile veteran\nwait-scene Menu", killed->Path() / "prepare").Succeeded());
    const auto battles = [&] {
      const auto held = StoredHoldings(data);
      return held.at("1 wins") + held.at("1 losses");
    };
    const double before = battles();
    DriverProcess play(data, R"(battle 1 1
                                wait-for "Tap to continue" 180
                                tap "Tap to continue"
                                wait-scene Menu
                                wait 100000)",
                       killed->Path() / "scratch");
    for (int tries = 0; tries < 1800 && battles() == before; ++tries) std::this_thread::sleep_for(100ms);
    ASSERT_GT(battles(), before) << play.Wait(1ms).Describe();
    std::this_thread::sleep_for(2s);
    ASSERT_TRUE(play.Kill());
    play.Wait();
    settled = StoredHoldings(data);
    for (const char* file : {"server/server.db", "server/server.db-wal", "server/server.db-shm"})
      std::cout << fmt::format("After the kill {} holds {} bytes\n", file, fs::file_size(data / file));
  }
  static void TearDownTestSuite() { killed.reset(); }

  static std::unique_ptr<TemporaryFolder> killed;
  static std::map<std::string, double> settled;
  const TemporaryFolder scratch;
};

std::unique_ptr<TemporaryFolder> KilledSessionTest::killed;
std::map<std::string, double> KilledSessionTest::settled;

/// Leaves a write in the log, unsettled, as a server killed in the middle of a request would.
void WriteTheLastMoment(const fs::path& database) {
  SQLite::Database connection(database.string(), SQLite::OPEN_READWRITE);
  sqlite3_db_config(connection.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  connection.exec("PRAGMA wal_autocheckpoint = 0");
  connection.exec("INSERT INTO tracked_events VALUES (0, 'the last moment', '')");
}

TEST_P(KilledSessionTest, AfterAKillADamagedSideFileLosesNothingSettled) {
  const auto [name, damage] = GetParam();
  const fs::path data = scratch.Path() / "data";
  fs::copy(killed->Path() / "data", data, fs::copy_options::recursive);
  ASSERT_TRUE(fs::exists(data / name)) << "A kill no longer leaves " << name;
  const bool log = std::string_view(name).ends_with("-wal");
  if (log) WriteTheLastMoment(data / "server/server.db");
  const std::uintmax_t bytes = fs::file_size(data / name);
  Inflict(damage.first, data / name);

  const Ending start = RunDriver(data, "wait 10\nlist", scratch.Path() / "start");
  ASSERT_TRUE(start.Succeeded()) << start.Describe();
  EXPECT_EQ(LastScene(start.output), "Menu") << start.Describe();
  const auto held = StoredHoldings(data);
  EXPECT_EQ(held, settled) << "what the server had settled before the kill";
  // A log that lost its end is named; an emptied one cannot be told from one that was settled whole.
  const bool said = start.errors.find("server.db-wal was damaged") != std::string::npos;
  EXPECT_EQ(said, log && damage.first != Damage::Emptied) << start.errors;
  std::cout << fmt::format(
      "{} of {} bytes: {} of {} figures kept, the start said \"{}\"\n", name, bytes,
      std::ranges::count_if(
          settled,
          [&](const auto& entry) { return held.contains(entry.first) && held.at(entry.first) == entry.second; }),
      settled.size(), said ? Trim(start.errors) : "nothing");
}

INSTANTIATE_TEST_SUITE_P(Files, KilledSessionTest, Combine(ValuesIn(kSideFiles), ValuesIn(kDamages)),
                         [](const auto& info) {
                           std::string name =
                               fmt::format("{}_AfterAKill_{}", std::get<1>(info.param).second, std::get<0>(info.param));
                           std::erase_if(
                               name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '_'; });
                           return name;
                         });

// A folder under a regular file cannot be made by anyone.
TEST(UnwritableDataFolderTest, OneThatCannotBeMadeIsRefusedWithOneLine) {
  const TemporaryFolder scratch;
  ASSERT_TRUE(ReplaceFile(scratch.Path() / "file", "not a folder"));
  ExpectOneClearLine(RunDriver(scratch.Path() / "file/data", "wait 10", scratch.Path() / "run"),
                     (scratch.Path() / "file/data").string());
}

// Permissions do not bind root, who runs the game as nobody instead.
TEST(UnwritableDataFolderTest, AReadOnlyOneIsRefusedWithOneLine) {
  const TemporaryFolder scratch;
  const fs::path data = scratch.Path() / "data";
  fs::create_directory(data);
  constexpr auto kReadable = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
  fs::permissions(data, kReadable);
  fs::permissions(scratch.Path(), kReadable, fs::perm_options::add);
  std::vector<std::string> launcher;
  if (geteuid() == 0) launcher = {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"};
  ExpectOneClearLine(RunDriver(data, "wait 10", scratch.Path() / "run", 1, launcher), data.string());
}

}  // namespace
}  // namespace qm
