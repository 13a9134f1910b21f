#pragma once

#include "battle/bosses/boss_controller.h"

namespace qm {

/// A boss that has a level to itself. The spawner makes one copy, for one fight. A hit arms a skill or announces the
/// armed one, and each fifth of its health that it loses brings a wave of minions.
class LevelBossController : public BossController {
 public:
  /// Its skills take their numbers from the level's start answer.
  void InitData() override;
  void SpawnEnemyWave(std::string_view waveStr);

 protected:
  /// Arms what its health calls for, if anything. Only called while nothing is armed.
  virtual void GetSkill() = 0;
  virtual void AnnounceSkill() { currentSkill->PreSkill(); }
  /// Replaces the routine that arms skills as time passes.
  void RestartPicking(Routine picking);

 private:
  void OnWounded() final;
  void CallMinions();

  RoutineHandle getRandomSkillCoroutine;
  int spawnEnemyWaveTimes = 0;
};

}  // namespace qm
