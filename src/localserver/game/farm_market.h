#pragma once

#include <map>
#include <string>
#include <vector>

#include "localserver/base/json.h"
#include "localserver/game/daily_tables.h"

namespace qm::localserver {

/// The farm's shared reward pool, and what the farm tells about it.
struct FarmPool {
  /// In tokens.
  int moxa = 0;
  std::vector<Text> actives;
  JSON_FIELDS(FarmPool, moxa, actives)
};

/// The lines of the farm's activity log by what happened, with `{0}` for a neighbour's name and `{1}` and `{2}` for
/// numbers.
using FarmLogLines = std::map<std::string, Text>;

/// What the farm sells for tokens, its pool, and how its log tells of raids.
struct FarmMarketTable {
  /// Tokens for one, by resource.
  std::map<std::string, double> moxaPrices;
  /// The fewest and the most of a resource that one purchase buys.
  int fewest = 10;
  int most = 9999;
  FarmPool pool;
  FarmLogLines log;
  JSON_FIELDS(FarmMarketTable, moxaPrices, fewest, most, pool, log)
};

}  // namespace qm::localserver
