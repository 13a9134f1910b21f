/*
 * Decides which boosters a player has unlocked by comparing the player's next level with the level
 * that each record asks for.
 */
#include "battle/leaves/booster_rules.h"

#include <algorithm>

namespace qm {

bool HasReached(const UserData& user, int chapter, int level) {
  // Pairs compare the chapter first and the level only within equal chapters: a next level of 2-1
  // has reached 1-3, but 1-2 has not.
  return std::pair(user.nextChapter, user.nextLevel) >= std::pair(chapter, level);
}

bool HasUnlock(BoosterData& booster, const UserData& user) {
  if (!booster.hasUnlock) booster.hasUnlock = HasReached(user, booster.chapterUnlock, booster.levelUnlock);
  return booster.hasUnlock;
}

bool HasUnlockBooster(const UserData& user) {
  // The search stops at the first unlocked booster, so the flags of later records may not be
  // brought up to date here.
  return std::ranges::any_of(user.boosterData.boosters, [&](const auto& booster) { return HasUnlock(*booster, user); });
}

std::shared_ptr<BoosterData> GetBoosterDataWithType(const BoosterDataConfig& config, std::string_view type) {
  const auto found = std::ranges::find(config.boosters, type, &BoosterData::type);
  return found == config.boosters.end() ? nullptr : *found;
}

}  // namespace qm
