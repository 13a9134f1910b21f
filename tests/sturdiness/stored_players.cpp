#include "tests/sturdiness/stored_players.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include "localserver/game/player.h"

namespace qm {

std::map<std::string, double> StoredHoldings(const std::filesystem::path& dataFolder) {
  const std::filesystem::path file = dataFolder / "server/server.db";
  std::map<std::string, double> held;
  if (!std::filesystem::exists(file)) return held;

  SQLite::Database database(file.string(), SQLite::OPEN_READONLY);
  SQLite::Statement rows(database, "SELECT id, state FROM players");
  while (rows.executeStep()) {
    const auto player = localserver::Json::parse(rows.getColumn(1).getString()).get<localserver::Player>();
    const auto put = [&, id = rows.getColumn(0).getInt64()](std::string_view name, double value) {
      held[fmt::format("{} {}", id, name)] = value;
    };
    put("gold", player.gold);
    put("gem", player.gem);
    put("gmoxa", player.gmoxa);
    put("energy", player.energy);
    put("wins", player.wins);
    put("losses", player.losses);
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
  }
  return held;
}

}  // namespace qm
