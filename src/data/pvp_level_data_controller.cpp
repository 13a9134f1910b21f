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
