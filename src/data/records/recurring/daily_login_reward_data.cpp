/*
 * Registers the login calendar, where `DailyLoginRewardData` holds the day and the list of
 * rewards; a `LoginRewardItemData` is an entry of that list and also serves alone as a claim's
 * answer.
 */
#include "data/records/recurring/daily_login_reward_data.h"

#include "engine/serial/schema.h"

namespace qm {

void LoginRewardItemData::Describe(Schema<LoginRewardItemData>& schema) {
  schema.Field("day", &LoginRewardItemData::day)
      .Field("type", &LoginRewardItemData::type)
      .Field("amount", &LoginRewardItemData::amount)
      .Field("x2", &LoginRewardItemData::x2);
}

void DailyLoginRewardData::Describe(Schema<DailyLoginRewardData>& schema) {
  schema.Field("day", &DailyLoginRewardData::day)
      .Field("allowClaim", &DailyLoginRewardData::allowClaim)
      .Field("rewards", &DailyLoginRewardData::rewards);
}

}  // namespace qm
