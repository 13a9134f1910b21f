#pragma once

#include <span>

#include "core/singleton.h"
#include "data/records/modes/pvp_arena_data.h"
#include "data/records/modes/pvp_mode_data.h"

namespace qm {

/// Carries the chosen arena mode, the player's tickets, the lobby of the mode on show and the granted match from scene
/// to scene, for the whole run. The records mirror the server's: a fresh answer replaces them, and a failed request
/// leaves them as they were.
class PvpLevelDataController : public Singleton<PvpLevelDataController> {
 public:
  static constexpr char kTutorialOpponent[] = "Bot";

  /// Asks for the modes and tickets, and gives `modeData`.
  Task<std::shared_ptr<PvpModeData>> GetPvpModeData();
  /// Asks for the lobby of the mode of that name, and gives `pvpInfor`: null until one has come.
  Task<std::shared_ptr<PvpInformationData>> GetPvpInforTask(std::string mode);
  /// The lobby last received, if it is that of the mode of that name.
  std::shared_ptr<PvpInformationData> PvpInforOf(std::string_view mode) const;

  /// Whether the player holds a ticket for the mode.
  bool CanPlayPvp(PvpModeEnum mode) const;
  /// Books the ticket of a match that the server has granted in the mode of that name, a free one first.
  void UseTicket(std::string_view mode);

  void SetMatchData(std::shared_ptr<PvpMatchData> match) { matchData = std::move(match); }
  // The granted match; each is empty while there is none.
  /// The match's level, which the match changes as it picks; null without one.
  std::shared_ptr<PvpLevelData> GetLevelData() const { return matchData ? matchData->matchInfo : nullptr; }
  /// Never null: without a match, a blank card.
  std::shared_ptr<PvpUserInforData> GetCompetitorInforData() const;
  RecordList<PlantData> GetCompetitorHeros() const;
  /// "Bot" in the tutorial's match.
  std::string GetCompetitorName() const;
  std::string GetCompetitorAvatar() const;
  std::string GetMatchPvpId() const;
  int GetCompetitorElo() const;
  /// The running season of the lobby last received; empty before.
  std::string GetSeasonId() const;
  /// The lineup of the lobby last received; null before.
  std::shared_ptr<StrategicData> GetStrategic() const { return pvpInfor ? pvpInfor->strategic : nullptr; }

  void SetTut(bool tutorial) { isTut = tutorial; }
  bool IsTut() const { return isTut; }

  /// How hard the opponent plays, worked out once from the player's place and the leaderboard places of the
  /// opponent's settings (`rankValues`, of which the second to the fourth are read; one that is missing is never
  /// reached), and kept until it is set again.
  PvpBotHardMode GetPvpBotHardMode(std::span<const float> rankValues);
  /// `None` has the next reading work it out afresh.
  void SetPvpBotHardMode(PvpBotHardMode mode) { pvpBotHardMode = mode; }

  /// Never null.
  std::shared_ptr<PvpModeData> modeData = std::make_shared<PvpModeData>();
  PvpModeEnum currentPvpModeEnum = PvpModeEnum::pvp_free;
  std::shared_ptr<PvpInformationData> pvpInfor;
  std::shared_ptr<PvpMatchData> matchData;

 private:
  void OnStart() override { GetNode().SurviveSceneLoads(); }
  /// The count that the mode's next ticket comes from; null for a value that is no mode.
  int* TicketsFor(PvpModeEnum mode) const;

  /// The mode whose lobby `pvpInfor` is.
  std::string pvpInforMode;
  bool isTut = false;
  PvpBotHardMode pvpBotHardMode = PvpBotHardMode::None;
};

inline PvpLevelDataController& PvpLevels() { return *PvpLevelDataController::Instance(); }

}  // namespace qm
