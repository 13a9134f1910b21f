#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "localserver/game/player.h"

namespace qm {

/// What the local server keeps of every player in the data folder that a battle, a purchase or a gift can change, by
/// player and name, such as "1 gold" or "2 plant-105 level". Empty when the server has no database there yet.
std::map<std::string, double> StoredHoldings(const std::filesystem::path& dataFolder);

/// Every player in the data folder, in the order of their ids.
std::vector<localserver::Player> StoredPlayers(const std::filesystem::path& dataFolder);

/// Changes every player in the data folder and stores them again, while no server runs there.
void ChangeStoredPlayers(const std::filesystem::path& dataFolder,
                         const std::function<void(localserver::Player&)>& change);

}  // namespace qm
