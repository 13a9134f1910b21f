/*
 * Asks the server for the arena's modes and lobby, keeps the last good answers, and answers
 * questions about the opponent, the tickets and the bot's strength. Unreadable answers are logged
 * and treated like failed requests, so callers get the earlier record back. The opponent's details
 * come from `matchData`, which is set from outside, while difficulty and season come from
 * `pvpInfor`. `TicketsFor` picks the count that both the check and the booking of a ticket use.
 */
#include "data/pvp_level_data_controller.h"

#include <limits>

#include "data/server_records.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(PvpLevelDataController);

Task<std::shared_ptr<PvpModeData>> PvpLevelDataController::GetPvpModeData() {
  try {
    ReplaceIfPresent(modeData, co_await GetRecord<PvpModeData>(Subdirectory::GetPVPMode));
  } catch (const JsonError& error) {
    Log::Warning("The arena's modes could not be read: {}", error.what());
  }
  co_return modeData;
}

Task<std::shared_ptr<PvpInformationData>> PvpLevelDataController::GetPvpInforTask(std::string mode) {
  std::shared_ptr<PvpInformationData> received;
  try {
    received = co_await GetRecord<PvpInformationData>(Subdirectory::GetPVPInfor, "&type=" + PercentEncode(mode));
  } catch (const JsonError& error) {
    Log::Warning("The arena's lobby could not be read: {}", error.what());
  }
  if (received) {
    // Lobby and mode name change together, and only after an answer has come, so that `PvpInforOf`
    // can tell whose lobby is held.
    pvpInfor = std::move(received);
    pvpInforMode = mode;
  }
  // After a failure this may be the lobby of another mode; `PvpInforOf` tells them apart.
  co_return pvpInfor;
}

std::shared_ptr<PvpInformationData> PvpLevelDataController::PvpInforOf(std::string_view mode) const {
  return pvpInfor && pvpInforMode == mode ? pvpInfor : nullptr;
}

std::shared_ptr<PvpUserInforData> PvpLevelDataController::GetCompetitorInforData() const {
  // One card serves all calls without a competitor, so a change to it would show in each of them.
  static const auto blank = std::make_shared<PvpUserInforData>();
  return matchData && matchData->competitor ? matchData->competitor : blank;
}

std::string PvpLevelDataController::GetSeasonId() const {
  return pvpInfor && pvpInfor->season ? pvpInfor->season->id : std::string();
}

RecordList<PlantData> PvpLevelDataController::GetCompetitorHeros() const {
  const auto competitor = GetCompetitorInforData();
  return competitor ? competitor->heros : RecordList<PlantData>{};
}

std::string PvpLevelDataController::GetCompetitorName() const {
  if (isTut) return kTutorialOpponent;
  const auto competitor = GetCompetitorInforData();
  return competitor ? competitor->name : "";
}

std::string PvpLevelDataController::GetCompetitorAvatar() const {
  const auto competitor = GetCompetitorInforData();
  return competitor ? competitor->Avatar() : "";
}

std::string PvpLevelDataController::GetMatchPvpId() const { return matchData ? matchData->pvpId : ""; }

int PvpLevelDataController::GetCompetitorElo() const {
  const auto competitor = GetCompetitorInforData();
  return competitor ? competitor->elo : 0;
}

PvpBotHardMode PvpLevelDataController::GetPvpBotHardMode(std::span<const float> rankValues) {
  if (pvpBotHardMode != PvpBotHardMode::None) return pvpBotHardMode;
  // Without a lobby there is no place, and the opponent plays at its easiest.
  const float top = pvpInfor && pvpInfor->current ? static_cast<float>(pvpInfor->current->top)
                                                  : std::numeric_limits<float>::infinity();
  const auto above = [&](size_t index) { return index < rankValues.size() && top < rankValues[index]; };
  // Tested from the hardest down, with a strict comparison: for the values 0, 1000, 500, 100 a
  // place of 300 gives `Hard`, and a place of 100 is still `Hard`, since 100 is not below 100.
  pvpBotHardMode = above(3)   ? PvpBotHardMode::SuperHard
                   : above(2) ? PvpBotHardMode::Hard
                   : above(1) ? PvpBotHardMode::Normal
                              : PvpBotHardMode::Easy;
  return pvpBotHardMode;
}

bool PvpLevelDataController::CanPlayPvp(PvpModeEnum mode) const {
  const int* held = TicketsFor(mode);
  return !held || *held > 0;
}

void PvpLevelDataController::UseTicket(std::string_view mode) {
  const std::optional<PvpModeEnum> named = ParseEnum<PvpModeEnum>(mode);
  // A count at 0 is left there, and a name that is no mode books nothing.
  if (named && CanPlayPvp(*named)) --*TicketsFor(*named);
}

int* PvpLevelDataController::TicketsFor(PvpModeEnum mode) const {
  PvpTicketData& tickets = modeData->tickets;
  switch (mode) {
    case PvpModeEnum::pvp_free:
      // With `freeTicket` at 1 and `ticket` at 3, the first booking leaves 0 and 3, the second 0
      // and 2.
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
