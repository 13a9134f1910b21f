/*
 * Reads and rewrites the players that the local server keeps in a SQLite file, so that a test can
 * compare or prepare them from outside the game. StoredPlayers turns each row into a Player, and
 * the other two functions build on it: ChangeStoredPlayers saves the changed copies through the
 * server's own Database, and StoredHoldings flattens them into one map of numbers.
 */
#include "tests/sturdiness/stored_players.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include "localserver/database.h"

namespace qm {

namespace {

std::filesystem::path DatabaseFile(const std::filesystem::path& dataFolder) { return dataFolder / "server/server.db"; }

}  // namespace

std::vector<localserver::Player> StoredPlayers(const std::filesystem::path& dataFolder) {
  std::vector<localserver::Player> players;
  // A read-only open does not create a missing file but throws, so a folder without a database is
  // answered here with an empty list.
  if (!std::filesystem::exists(DatabaseFile(dataFolder))) return players;
  SQLite::Database database(DatabaseFile(dataFolder).string(), SQLite::OPEN_READONLY);
  SQLite::Statement rows(database, "SELECT id, state FROM players ORDER BY id");
  while (rows.executeStep()) {
    players.push_back(localserver::Json::parse(rows.getColumn(1).getString()).get<localserver::Player>());
    // The id column overrides whatever id the parsed state gave, and StoredHoldings builds its
    // keys from it.
    players.back().id = rows.getColumn(0).getInt64();
  }
  return players;
}

void ChangeStoredPlayers(const std::filesystem::path& dataFolder,
                         const std::function<void(localserver::Player&)>& change) {
  std::vector<localserver::Player> players = StoredPlayers(dataFolder);
  // StoredPlayers has closed its read-only connection by now, so the two do not overlap.
  localserver::Database database(DatabaseFile(dataFolder));
  for (localserver::Player& player : players) {
    change(player);
    database.SavePlayer(player);
  }
}

std::map<std::string, double> StoredHoldings(const std::filesystem::path& dataFolder) {
  std::map<std::string, double> held;
  for (const localserver::Player& player : StoredPlayers(dataFolder)) {
    // The player's id keeps equal names of different players apart; within one player, a repeated
    // name overwrites the earlier value.
    const auto put = [&](std::string_view name, double value) { held[fmt::format("{} {}", player.id, name)] = value; };
    put("gold", player.gold);
    put("gem", player.gem);
    put("gmoxa", player.gmoxa);
    put("energy", player.energy);
    put("wins", player.wins);
    put("losses", player.losses);
    // Folds both parts into one number: chapter 2, level 5 gives 2005.
    put("frontier", player.frontier.chapter * 1000 + player.frontier.level);
    put("claimed levels", static_cast<double>(player.claimedLevels.size()));
    put("orbs", static_cast<double>(player.orbs.size()));
    put("pets", static_cast<double>(player.pets.size()));
    put("boxes", static_cast<double>(player.boxes.size()));
    for (const auto* counts : {&player.items, &player.crystals, &player.chests}) {
      for (const auto& [type, quantity] : *counts) put(type, quantity);
    }
    for (const localserver::Plant& plant : player.plants) {
      put(plant.id + " level", plant.level);
      put(plant.id + " exp", plant.exp);
      put(plant.id + " health", plant.health);
    }
    for (const auto& [mode, standing] : player.arena.standings) {
      put(mode + " wins", standing.wins);
      put(mode + " losses", standing.losses);
    }
    put("farm water", player.farm.water);
    for (const auto& [type, quantity] : player.farmItems) put("farm item " + type, quantity);
  }
  return held;
}

}  // namespace qm
