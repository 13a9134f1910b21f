/*
 * Starts either the boss routine or the wave routine, as the level's start data says. Waves go
 * down through groups to single enemies, each of which is spawned from the pool on a random lane,
 * set up and then enlisted with the GamePlayController; a boss is instantiated directly but
 * enlisted the same way. The routines share the running enemy count, which decides who is special,
 * and the flag that says the level's own enemies have all come. SpawnSmallWave uses the same path
 * but leaves that flag alone.
 */
#include "battle/waves/enemies_factory.h"

#include "battle/game_play_controller.h"
#include "battle/waves/enemy_progress_controller.h"
#include "core/audio_controller.h"
#include "core/constants_data.h"
#include "core/smart_pool.h"
#include "data/level_data_controller.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr int kLaneCount = 5;
constexpr int kFirstBossLane = 2, kLastBossLane = 3;
constexpr float kSpawnGapSeconds = 0.2f;
constexpr float kSpecialMonsterScale = 1.5f;

// Reads the id from the template's prototype, so no copy is made. Every template searched must
// carry an EnemyController.
int IdOf(const Template& prefab) { return prefab.Prototype().Get<EnemyController>()->EnemyId(); }

/// A special monster's tint tells what it carries.
int MaterialFor(const std::vector<std::string>& rewards) {
  constexpr int kGold = 1, kOther = 2, kExperience = 3;
  // Only the first reward counts: "gold" followed by "exp" gives kGold. An empty list gives
  // kOther, like an unknown name.
  const std::string_view reward = rewards.empty() ? std::string_view() : rewards.front();
  return reward == "exp" ? kExperience : reward == "gold" ? kGold : kOther;
}

void MakeSpecial(EnemyController& enemy) {
  enemy.GetNode().SetScale(kSpecialMonsterScale);
  enemy.SetSpecialEnemy(true);
  enemy.ScaleStatsForSpecialMonster();
  enemy.SetOverridesMaterial(MaterialFor(Levels().startPveData->specialMonsterRewards));
}

/// A wave that its level gives no time comes at once.
float TimeOf(const std::vector<int>& times, size_t wave, std::string_view what) {
  // With two times listed, the third wave (index 2) gets 0 and the log calls it wave 3.
  if (wave < times.size()) return static_cast<float>(times[wave]);
  Log::Warning("Wave {} has no {}", wave + 1, what);
  return 0;
}

}  // namespace

void EnemyArrayData::Describe(Schema<EnemyArrayData>& schema) {
  schema.Field("chapter", &EnemyArrayData::chapter);
  schema.Property<std::string>("enemyPrefabs", [](EnemyArrayData& entry, const std::string& folder) {
    entry.enemyPrefabs = Template::AllIn(folder);
  });
}

QM_COMPONENT(EnemiesFactory);

void EnemiesFactory::Describe(Schema<EnemiesFactory>& schema) {
  using Self = EnemiesFactory;
  schema.Field("spawnPosition", &Self::spawnPosition).Field("completedSpawn", &Self::completedSpawn);
  schema.Property<std::string>(
      "bossPrefabs", [](Self& factory, const std::string& folder) { factory.bossPrefabs = Template::AllIn(folder); });
  schema.Field("enemyArrayData", &Self::enemyArrayData);
  schema.Field("enemyProgress", &Self::enemyProgress).Field("bossHpProgress", &Self::bossHpProgress);
}

void EnemiesFactory::SpawnAllEnemyWave() {
  const StartPvEResponseData& start = *Levels().startPveData;
  StartRoutine(start.IsLevelBoss() ? SpawnBoss(start.boss.monsterId) : SpawnWaves(Levels().CurrentLevelData()));
}

void EnemiesFactory::SpawnSmallWave(SmallWaveData smallWave, float delayTime) {
  StartRoutine(SpawnGroups(std::move(smallWave), delayTime));
}

// The shared pointer is taken by value so that the level stays alive across the waits.
Routine EnemiesFactory::SpawnWaves(std::shared_ptr<const LevelData> level) {
  const std::vector<SmallWaveData> waves = WavesData(level->waves).smallWave;
  std::vector<float> waveTimes, groupTimes, lengths;
  for (size_t i = 0; i < waves.size(); ++i) {
    waveTimes.push_back(TimeOf(level->waveTime, i, "wave time"));
    groupTimes.push_back(TimeOf(level->monsterTime, i, "monster time"));
    // The pause falls between groups, so there is one fewer than there are groups: a wave time of
    // 10 and three groups 4 seconds apart give 10 + 4 * 2 = 18.
    const auto gaps = static_cast<float>(std::ssize(waves[i].enemiesArray) - 1);
    lengths.push_back(waveTimes[i] + groupTimes[i] * gaps);
  }
  // This comes before the first wait, so the bar starts counting together with the first wave's
  // delay.
  enemyProgress->SetupProgressData(lengths);

  for (size_t i = 0; i < waves.size(); ++i) {
    co_await Seconds(waveTimes[i]);
    co_await SpawnGroups(waves[i], groupTimes[i]);
  }
  completedSpawn = true;
}

Routine EnemiesFactory::SpawnBoss(int monsterId) {
  co_await NextFrame();
  // Both a template and a data record are needed. Testing them before anything is shown or hidden
  // means a missing boss leaves the bars as they were.
  if (std::ranges::count(bossPrefabs, monsterId, IdOf) == 0 || !Levels().GetEnemyData(monsterId)) {
    Log::Warning("There is no boss {}", monsterId);
    co_return GamePlayController::Instance()->Abandon();
  }

  for (const Template& prefab : bossPrefabs) {
    if (IdOf(prefab) != monsterId) continue;
    if (bossHpProgress) bossHpProgress->SetActive(true);
    // The wave bar has nothing to count here, as this route never calls SetupProgressData.
    enemyProgress->SetActive(false);
    // The upper bound is exclusive, so the + 1 lets the last boss lane be drawn too.
    const Vec3 position = spawnPosition.at(Random::Range(kFirstBossLane, kLastBossLane + 1));
    const auto place = [&](Node& copy) { copy.SetPosition(position); };
    const Ref<EnemyController> boss = prefab.Instantiate(GetNode().Root(), place)->Get<EnemyController>();

    co_await NextFrame();
    boss->InitData();
    Enlist(boss);
    co_await Seconds(kSpawnGapSeconds);
    // Set only after the boss is enlisted, so HasCompleteSpawn cannot be true while the battle
    // still lacks it.
    completedSpawn = true;
  }
}

// The wave is a copy because the routine outlives the call that started it, and the loops hold
// references into it across waits.
Routine EnemiesFactory::SpawnGroups(SmallWaveData wave, float delayTime) {
  for (const std::vector<std::string>& group : wave.enemiesArray) {
    Audio().PlaySpawnEnemyAudio();
    for (const std::string& enemyId : group) {
      SpawnOnLane(enemyId);
      co_await Seconds(kSpawnGapSeconds);
    }
    // Compares addresses, not contents, so an earlier group with the same enemies as the last one
    // still gets its pause.
    if (&group != &wave.enemiesArray.back()) co_await Seconds(delayTime);
  }
}

void EnemiesFactory::SpawnOnLane(std::string_view enemyId) {
  const Ref<EnemyController> enemy = SpawnEnemy(enemyId, spawnPosition.at(Random::Range(0, kLaneCount)));
  if (!enemy || !Levels().GetEnemyData(enemy->EnemyId())) {
    Log::Warning("There is no enemy \"{}\"", enemyId);
    return Pools().Despawn(enemy);
  }
  enemy->InitData();
  enemy->ScaleStatsByLevelConfig();
  // The index is tested before Enlist raises it, so the first enemy is number 0. Enemies that were
  // skipped use up no number.
  if (Levels().IsSpecialMonster(enemyIndex)) MakeSpecial(*enemy);
  Enlist(enemy);
}

void EnemiesFactory::Enlist(const Ref<EnemyController>& enemy) {
  ++enemyIndex;
  GamePlayController::Instance()->AddEnemyToEnemiesList(enemy);
}

Ref<EnemyController> EnemiesFactory::SpawnEnemy(std::string_view enemyId, Vec3 position) {
  const std::optional<int> id = ParseInt(enemyId);
  const std::span<const Template> prefabs = GetEnemyArrWithChapter(enemyId.substr(0, 1));
  if (!id || prefabs.empty()) return nullptr;
  // Searches from the back, so of several templates with the same id the last one wins.
  const auto found = std::ranges::find(prefabs.rbegin(), prefabs.rend(), *id, IdOf);
  return Pools().Spawn(found == prefabs.rend() ? prefabs.front() : *found, position)->Get<EnemyController>();
}

std::span<const Template> EnemiesFactory::GetEnemyArrWithChapter(std::string_view chapter) const {
  const auto found = std::ranges::find(enemyArrayData, chapter, &EnemyArrayData::chapter);
  return found == enemyArrayData.end() ? std::span<const Template>() : found->enemyPrefabs;
}

void EnemiesFactory::OnTriggerExit(Collider& other) {
  if (!other.HasTag(ConstantsData::EnemyTag)) return;
  if (const auto enemy = other.Get<EnemyController>()) GamePlayController::Instance()->AddEnemyToInSightList(enemy);
}

}  // namespace qm
