#pragma once

#include "core/singleton.h"
#include "data/records/modes/bot_pvp_data.h"
#include "data/records/modes/pvp_mode_data.h"

namespace qm {

/// Carries the chosen arena mode and the player's tickets from scene to scene, for the whole run. The ticket counts
/// mirror the server's: a fresh answer replaces them, and a failed request leaves them as they were.
class PvpLevelDataController : public Singleton<PvpLevelDataController> {
 public:
  static constexpr char kTutorialOpponent[] = "Bot";

  /// Asks for the modes and tickets, and gives `modeData`.
  Task<std::shared_ptr<PvpModeData>> GetPvpModeData();

  /// Whether the player holds a ticket for the mode.
  bool CanPlayPvp(PvpModeEnum mode) const;
  /// Books the ticket of a match that the server has granted in the mode of that name, a free one first.
  void UseTicket(std::string_view mode);

  // The match that the server granted last ------------------------------------------------------------------------

  void SetMatchData(std::shared_ptr<PvpMatchData> match) { matchData = std::move(match); }
  /// Null before the first match, and for a match without a level.
  std::shared_ptr<PvpLevelData> GetLevelData() const { return matchData ? matchData->matchInfo : nullptr; }
  /// Never null: a match without an opponent has a blank one.
  std::shared_ptr<PvpUserInforData> GetCompetitorInforData() const;
  const RecordList<PlantData>& GetCompetitorHeros() const { return GetCompetitorInforData()->heros; }
  /// "Bot" in the tutorial's match.
  std::string GetCompetitorName() const;
  std::string GetCompetitorAvatar() const { return GetCompetitorInforData()->Avatar(); }
  /// The opponent's rating before the match.
  int GetCompetitorElo() const { return GetCompetitorInforData()->elo; }
  std::string GetMatchPvpId() const { return matchData ? matchData->pvpId : std::string(); }
  /// The running season of the lobby that was opened last; empty before.
  std::string GetSeasonId() const;
  /// The lineup of the lobby that was opened last; null before.
  std::shared_ptr<StrategicData> GetStrategic() const { return pvpInfor ? pvpInfor->strategic : nullptr; }

  void SetTut(bool value) { isTut = value; }
  bool IsTut() const { return isTut; }

  /// How hard the opponent plays. Worked out from the player's place and `botPvpData`'s ranks at the first reading
  /// after it was set to `None`, and kept.
  PvpBotHardMode GetPvpBotHardMode();
  void SetPvpBotHardMode(PvpBotHardMode mode) { pvpBotHardMode = mode; }
  /// The arena scene hands over the tuning that it has read.
  void SetBotPvpData(std::shared_ptr<const BotPvpData> tuning) { botPvpData = std::move(tuning); }

  /// Never null.
  std::shared_ptr<PvpModeData> modeData = std::make_shared<PvpModeData>();
  PvpModeEnum currentPvpModeEnum = PvpModeEnum::pvp_free;
  std::shared_ptr<PvpInformationData> pvpInfor;
  std::shared_ptr<PvpMatchData> matchData;

 private:
  void OnStart() override { GetNode().SurviveSceneLoads(); }
  /// The count that the mode's next ticket comes from; null for a value that is no mode.
  int* TicketsFor(PvpModeEnum mode) const;

  bool isTut = false;
  PvpBotHardMode pvpBotHardMode = PvpBotHardMode::None;
  std::shared_ptr<const BotPvpData> botPvpData;
};

inline PvpLevelDataController& PvpLevels() { return *PvpLevelDataController::Instance(); }

}  // namespace qm
