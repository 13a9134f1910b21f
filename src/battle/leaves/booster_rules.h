#pragma once

#include "data/records/player/user_data.h"

namespace qm {

/// Whether the player's next level is that one or a later one.
bool HasReached(const UserData& user, int chapter, int level);
/// Once true, the answer is kept in the record.
bool HasUnlock(BoosterData& booster, const UserData& user);
bool HasUnlockBooster(const UserData& user);
/// The first of that type, or null.
std::shared_ptr<BoosterData> GetBoosterDataWithType(const BoosterDataConfig& config, std::string_view type);

}  // namespace qm
