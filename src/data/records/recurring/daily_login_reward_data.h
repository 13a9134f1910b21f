#pragma once

#include "data/records/record_list.h"

namespace qm {

/// One day's reward, and the answer to its claim.
struct LoginRewardItemData {
  static void Describe(Schema<LoginRewardItemData>& schema);

  int day = 0;
  std::string type;
  int amount = 0;
  bool x2 = false;  ///< An advert can double it.
};

struct DailyLoginRewardData {
  static void Describe(Schema<DailyLoginRewardData>& schema);

  int day = 0;  ///< Of the cycle, from 1.
  bool allowClaim = false;
  RecordList<LoginRewardItemData> rewards;
};

}  // namespace qm
