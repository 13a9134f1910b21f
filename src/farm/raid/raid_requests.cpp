/*
 * Names the fields of the attack and steal requests for the schema. Each tutorial request takes
 * over its plain request's fields through Base and adds isTutorial.
 */
#include "farm/raid/raid_requests.h"

namespace qm {

void FmAttackRequestData::Describe(Schema<FmAttackRequestData>& schema) {
  schema.Field("userId", &FmAttackRequestData::userId)
      .Field("username", &FmAttackRequestData::username)
      .Field("slotIndex", &FmAttackRequestData::slotIndex);
}

void FmAttackTutorialRequestData::Describe(Schema<FmAttackTutorialRequestData>& schema) {
  schema.Base<FmAttackRequestData>().Field("isTutorial", &FmAttackTutorialRequestData::isTutorial);
}

void FmStealRequestData::Describe(Schema<FmStealRequestData>& schema) {
  // The keys differ from the attack's userId and username, so the two requests aren't
  // interchangeable.
  schema.Field("stolenUserId", &FmStealRequestData::stolenUserId)
      .Field("stolenUserName", &FmStealRequestData::stolenUserName)
      .Field("slotIndex", &FmStealRequestData::slotIndex);
}

void FmStealTutorialRequestData::Describe(Schema<FmStealTutorialRequestData>& schema) {
  schema.Base<FmStealRequestData>().Field("isTutorial", &FmStealTutorialRequestData::isTutorial);
}

}  // namespace qm
