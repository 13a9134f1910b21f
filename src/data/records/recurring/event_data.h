#pragma once

#include "data/records/record_list.h"
#include "data/records/server_date.h"

namespace qm {

/// What the events of the chapter mode have in common. A time that cannot be read is `kEarliestDateTime`.
struct TimedEventData {
  static void Describe(Schema<TimedEventData>& schema);

  DateTime StartTime() const { return ServerDate(startTime); }
  DateTime EndTime() const { return ServerDate(endTime); }

  std::string startTime;
  std::string endTime;
  std::string description;
};

struct SpecialMonsterEventData : TimedEventData {
  static void Describe(Schema<SpecialMonsterEventData>& schema);

  std::string type;  ///< The reward that the monsters carry.
};

struct BossDropEventData : TimedEventData {
  static void Describe(Schema<BossDropEventData>& schema);

  int chapter = 0;
};

struct SpecialMonsterAndBossdropEventData {
  static void Describe(Schema<SpecialMonsterAndBossdropEventData>& schema);

  RecordList<SpecialMonsterEventData> specialmonster;
  RecordList<BossDropEventData> bossdrop;
};

}  // namespace qm
