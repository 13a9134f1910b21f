#pragma once

#include "data/records/plants/plant_data.h"
#include "data/records/player/server_config_data.h"
#include "data/records/player/strategic_data.h"
#include "data/records/player/user_data.h"
#include "data/records/recurring/event_data.h"
#include "data/records/recurring/mission_data.h"

namespace qm {

/// The start data, and what is loaded again after a battle. A part that the answer lacks is null.
struct GameDataResponse {
  static void Describe(Schema<GameDataResponse>& schema);

  std::shared_ptr<StrategicData> strategic;
  std::shared_ptr<ServerConfigData> config;
  std::shared_ptr<UserData> userInfo;
  std::shared_ptr<MissionData> dailymissionData;
  std::shared_ptr<RecordList<PlantData>> heros;
  std::shared_ptr<EnergyData> energyData;
  std::shared_ptr<SpecialMonsterAndBossdropEventData> pveEvent;
};

}  // namespace qm
