#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace qm {

/// What the local server keeps of every player in the data folder that a battle, a purchase or a gift can change, by
/// player and name, such as "1 gold" or "2 plant-105 level". Empty when the server has no database there yet.
std::map<std::string, double> StoredHoldings(const std::filesystem::path& dataFolder);

}  // namespace qm
