#include "data/pvp_level_data_controller.h"

#include "data/server_records.h"
#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(PvpLevelDataController);

Task<std::shared_ptr<PvpModeData>> PvpLevelDataController::GetPvpModeData() {
  ReplaceIfPresent(modeData, co_await GetRecord<PvpModeData>(Subdirectory::GetPVPMode));
  co_return modeData;
}

bool PvpLevelDataController::CanPlayPvp(PvpModeEnum mode) const {
  const int* held = TicketsFor(mode);
  return !held || *held > 0;
}

void PvpLevelDataController::UseTicket(std::string_view mode) {
  const std::optional<PvpModeEnum> named = ParseEnum<PvpModeEnum>(mode);
  if (named && CanPlayPvp(*named)) --*TicketsFor(*named);
}

std::shared_ptr<PvpUserInforData> PvpLevelDataController::GetCompetitorInforData() const {
  static const auto blank = std::make_shared<PvpUserInforData>();
  return matchData && matchData->competitor ? matchData->competitor : blank;
}

std::string PvpLevelDataController::GetCompetitorName() const {
  return isTut ? std::string(kTutorialOpponent) : GetCompetitorInforData()->name;
}

std::string PvpLevelDataController::GetSeasonId() const {
  return pvpInfor && pvpInfor->season ? pvpInfor->season->id : std::string();
}

PvpBotHardMode PvpLevelDataController::GetPvpBotHardMode() {
  if (pvpBotHardMode != PvpBotHardMode::None) return pvpBotHardMode;
  const float top = pvpInfor && pvpInfor->current ? static_cast<float>(pvpInfor->current->top) : 0;
  pvpBotHardMode = botPvpData ? botPvpData->DifficultyAt(top) : PvpBotHardMode::Easy;
  return pvpBotHardMode;
}

int* PvpLevelDataController::TicketsFor(PvpModeEnum mode) const {
  PvpTicketData& tickets = modeData->tickets;
  switch (mode) {
    case PvpModeEnum::pvp_free:
      return tickets.freeTicket > 0 ? &tickets.freeTicket : &tickets.ticket;
    case PvpModeEnum::pvp_rare:
      return &tickets.rareTicket;
    case PvpModeEnum::pvp_mythic:
      return &tickets.mythicTicket;
    case PvpModeEnum::pvp_legend:
      return &tickets.legendTicket;
  }
  return nullptr;
}

}  // namespace qm
