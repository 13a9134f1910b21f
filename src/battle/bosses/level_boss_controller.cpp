/*
 * Turns the hits that a level's boss survives into skills and minion waves. One hit either arms a
 * skill or announces the armed one, not both, and then checks for a wave.
 */
#include "battle/bosses/level_boss_controller.h"

#include "battle/waves/enemies_factory.h"
#include "data/level_data_controller.h"

namespace qm {
namespace {

constexpr float kHealthShareBetweenWaves = 0.2f;
constexpr float kSecondsBetweenMinionGroups = 0.3f;

}  // namespace

void LevelBossController::InitData() {
  BossController::InitData();
  ShowHealth();
  SetupSkillData(Levels().startPveData->boss.metaData.skill);
}

void LevelBossController::OnWounded() {
  if (!currentSkill) {
    GetSkill();
  } else if (!isUseSkill) {
    AnnounceSkill();
  }
  CallMinions();
}

void LevelBossController::CallMinions() {
  // With no wave called yet the limit is 1 - 0.2 * 1, so health must be below 80%; after one it is
  // 60%. A hit calls one wave at most: falling from 90% to 50% brings the first, and the next hit
  // the second.
  if (HealthShare() >= 1 - kHealthShareBetweenWaves * static_cast<float>(spawnEnemyWaveTimes + 1)) return;
  const std::vector<std::string>& waves = enemyData.metaData.waves;
  const int wave = spawnEnemyWaveTimes++;
  if (wave < std::ssize(waves)) SpawnEnemyWave(waves[wave]);
}

void LevelBossController::SpawnEnemyWave(std::string_view waveStr) {
  EnemiesFactory::Instance()->SpawnSmallWave(SmallWaveData(waveStr), kSecondsBetweenMinionGroups);
}

void LevelBossController::RestartPicking(Routine picking) {
  getRandomSkillCoroutine.Stop();
  getRandomSkillCoroutine = StartRoutine(std::move(picking));
}

}  // namespace qm
