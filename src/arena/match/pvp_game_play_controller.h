#pragma once

#include "arena/match/pvp_player_controller.h"
#include "core/singleton.h"
#include "data/records/modes/bot_pvp_data.h"
#include "data/records/modes/pvp_level_data.h"
#include "engine/services/sound.h"
#include "engine/ui/text.h"

namespace qm {

class PvpLosePanelController;
class PvpQuitPanelController;
class PvpWinPanelController;

/// Runs one arena match from the match that the server granted: sets both sides up, runs the clock and the waves,
/// decides the end and the winner, sends the enciphered result and opens the panel that the answer calls for. It also
/// answers the side queries of the units. A result that cannot be settled leads back to the menu.
class PvpGamePlayController : public Singleton<PvpGamePlayController>, public ArenaLink {
 public:
  static void Describe(Schema<PvpGamePlayController>& schema);

  // ArenaLink ----------------------------------------------------------------------------------------------------

  bool IsPlaying() const override { return isPlaying; }
  std::string PvpId() const override;
  std::vector<std::string> LineupItems() const override;
  PvpPlayerController* GetPlayer(int playerID) override;
  std::vector<Ref<EnemyController>> GetNearEnemies(const PlantController& plant, float distance) override;
  bool IsRangedEnemy(const EnemyController& enemy) const override;
  std::optional<Rect> LaneArea(int playerID) const override;
  void AddPlantSkill(SkillButtonController& skill) override;
  void AddPetSkill(PetSkillButtonController& skill) override;

  // The units' side queries --------------------------------------------------------------------------------------

  Ref<EnemyController> GetEnemyNearestToPlant(const PlantController& plant);
  Ref<PlantController> GetNearestPlant(const EnemyController& enemy, bool isUpperEnemy);
  Ref<PlantController> GetFurthestPlant(const EnemyController& enemy, bool isUpperEnemy);
  void RemoveEnemyFromEnemiesList(const Ref<EnemyController>& enemy);
  void SpawnDropBrain(int playerId, Vec3 position);
  /// Into the other side's lanes.
  void ThrowEnemyToCompetior(int playerId, int monsterId);

  /// Never null once the controller exists.
  const std::shared_ptr<BotPvpData>& BotPvpData() const { return botPvpData; }
  /// The opponent's difficulty, worked out at its first reading in the match.
  PvpBotHardMode Difficulty() const;
  /// The tuning of that difficulty.
  BotMode& BotModeOfMatch() const { return botPvpData->GetBotPvpDataWithMode(Difficulty()); }
  int MatchTime() const { return matchTime; }
  /// Books that the result goes out now; false when one already has.
  bool ClaimResult() { return !std::exchange(hasPostedResult, true); }

  /// The pause button, and the game going to the background, open the quit panel.
  void OnClickPauseGame();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFocus(bool focused) override;

  Routine GameLoop();
  Routine StartGame();
  Routine GamePlay();
  Routine Endgame();
  Routine IEMatchTime();
  Routine SpawnEnemysWave();
  /// One enemy of the kind on each side, side 1 first.
  void SpawnOnBothSides(int monsterId);
  Task<> SubmitResultAsync(std::string result);
  void ShowResult(const PvpResultResponeData& result);
  void ReturnToMenu();

  Ref<PvpWinPanelController> winPanel;
  Ref<PvpLosePanelController> losePanel;
  Ref<PvpQuitPanelController> quitPanel;
  Ref<PvpPlayerController> player1, player2;
  Ref<Text> matchTimeTxt;
  std::vector<Sound> bgMusics;

  std::shared_ptr<qm::BotPvpData> botPvpData;
  std::shared_ptr<PvpLevelData> level;
  bool isPlaying = true;
  bool hasPostedResult = false;
  int matchTime = 0;
};

}  // namespace qm
