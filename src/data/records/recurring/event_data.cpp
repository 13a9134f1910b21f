/*
 * Registers the events of the chapter mode, with the times and the description listed once for
 * `TimedEventData` and reused by both kinds of event.
 */
#include "data/records/recurring/event_data.h"

#include "engine/serial/schema.h"

namespace qm {

void TimedEventData::Describe(Schema<TimedEventData>& schema) {
  schema.Field("startTime", &TimedEventData::startTime)
      .Field("endTime", &TimedEventData::endTime)
      .Field("description", &TimedEventData::description);
}

void SpecialMonsterEventData::Describe(Schema<SpecialMonsterEventData>& schema) {
  // `Base` brings in the shared fields; without it the event's times would stay empty and read as
  // `kEarliestDateTime`.
  schema.Base<TimedEventData>().Field("type", &SpecialMonsterEventData::type);
}

void BossDropEventData::Describe(Schema<BossDropEventData>& schema) {
  schema.Base<TimedEventData>().Field("chapter", &BossDropEventData::chapter);
}

void SpecialMonsterAndBossdropEventData::Describe(Schema<SpecialMonsterAndBossdropEventData>& schema) {
  schema.Field("specialmonster", &SpecialMonsterAndBossdropEventData::specialmonster)
      .Field("bossdrop", &SpecialMonsterAndBossdropEventData::bossdrop);
}

}  // namespace qm
