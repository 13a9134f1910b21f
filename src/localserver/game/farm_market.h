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

/// What the farm sells for tokens, and its pool.
struct FarmMarketTable {
  /// Tokens for one, by resource.
  std::map<std::string, double> moxaPrices;
  /// The fewest and the most of a resource that one purchase buys.
  int fewest = 10;
  int most = 9999;
  FarmPool pool;
  JSON_FIELDS(FarmMarketTable, moxaPrices, fewest, most, pool)
};

}  // namespace qm::localserver
