/*
 * Gives the serial schema the key of each field in the farm spin records, from the whole answer
 * down to the neighbours listed in its meta data.
 */
#include "data/records/modes/farm_spin_data.h"

#include "engine/serial/schema.h"

namespace qm {

void FarmSpinUserData::Describe(Schema<FarmSpinUserData>& schema) {
  schema.Field("userId", &FarmSpinUserData::userId)
      .Field("avatar", &FarmSpinUserData::avatar)
      .Field("name", &FarmSpinUserData::name);
}

void FarmSpinResulData::Describe(Schema<FarmSpinResulData>& schema) {
  schema.Field("slots", &FarmSpinResulData::slots).Field("success", &FarmSpinResulData::success);
}

void FarmSpinMetaData::Describe(Schema<FarmSpinMetaData>& schema) { schema.Field("users", &FarmSpinMetaData::users); }

// Two keys are not spelled like their members: metaData goes under meta_data, and isTut under
// IsTut.
void FarmSpinResponseData::Describe(Schema<FarmSpinResponseData>& schema) {
  schema.Field("result", &FarmSpinResponseData::result)
      .Field("reward", &FarmSpinResponseData::reward)
      .Field("meta_data", &FarmSpinResponseData::metaData)
      .Field("IsTut", &FarmSpinResponseData::isTut);
}

}  // namespace qm
