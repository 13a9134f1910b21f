/*
 * Registers the seven parts of the start data, each held by a shared pointer, so a caller has to
 * test a part for null before using it.
 */
#include "data/records/player/game_data_response.h"

#include "engine/serial/schema.h"

namespace qm {

void GameDataResponse::Describe(Schema<GameDataResponse>& schema) {
  schema.Field("strategic", &GameDataResponse::strategic)
      .Field("config", &GameDataResponse::config)
      .Field("userInfo", &GameDataResponse::userInfo)
      .Field("dailymissionData", &GameDataResponse::dailymissionData)
      .Field("heros", &GameDataResponse::heros)
      .Field("energyData", &GameDataResponse::energyData)
      .Field("pveEvent", &GameDataResponse::pveEvent);
}

}  // namespace qm
