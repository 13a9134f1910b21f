/*
 * Spawns the enemies of one arena side and tracks them in three lists: all that were spawned,
 * those in sight and those thrown in. An enemy joins the first list as it spawns and the sight
 * list when it leaves the trigger zone, and removal takes it out of all three together. The lists
 * hold references that have to be locked before use, which the getters here do. A second component
 * kills the live enemies that touch its trigger.
 */
#include "arena/match/pvp_enemy_factory.h"

#include "arena/match/bot/pvp_auto_skill_controller.h"
#include "battle/enemies/enemy_controller.h"
#include "core/audio_controller.h"
#include "core/constants_data.h"
#include "core/smart_pool.h"
#include "data/level_data_controller.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr int kReportingSide = 2;
/// More than this many live enemies in sight make a crowd.
constexpr int kCrowd = 4;
constexpr float kLeadAhead = 1.5f;
constexpr int kThrownTint = 0;

int IdOf(const Template& prefab) { return prefab.Prototype().Get<EnemyController>()->EnemyId(); }

// Drops the entries whose spawn can no longer be locked. An enemy that is dying but still locks
// stays in the result, so a caller that needs living ones must test IsLive as well.
std::vector<Ref<EnemyController>> Live(const EnemiestList& list) {
  std::vector<Ref<EnemyController>> enemies;
  for (const SpawnRef<EnemyController>& enemy : list.List()) {
    if (const Ref<EnemyController> live = enemy.Lock()) enemies.push_back(live);
  }
  return enemies;
}

}  // namespace

QM_COMPONENT(PvpEnemyFactory);
QM_COMPONENT(PvpDetectEnemyCrossOverController);

void PvpEnemyFactory::Describe(Schema<PvpEnemyFactory>& schema) {
  schema.Field("playerID", &PvpEnemyFactory::playerID)
      .Field("spawnPosition", &PvpEnemyFactory::spawnPosition)
      .Field("isWorking", &PvpEnemyFactory::isWorking)
      .Field("zb1Audio", &PvpEnemyFactory::zb1Audio)
      .Field("zb2Audio", &PvpEnemyFactory::zb2Audio);
  schema.Property<std::string>("enemyTemplates", [](PvpEnemyFactory& factory, const std::string& folder) {
    factory.enemyTemplates = Template::AllIn(folder);
  });
}

// Searches from the back, so of two templates with the same id the later one wins. An id without a
// match gets the front template, which is why the list must not be empty here; SpawnEnemy tests
// that first.
const Template& PvpEnemyFactory::TemplateFor(int id) const {
  const auto found = std::ranges::find(enemyTemplates.rbegin(), enemyTemplates.rend(), id, IdOf);
  return found == enemyTemplates.rend() ? enemyTemplates.front() : *found;
}

Ref<EnemyController> PvpEnemyFactory::SpawnEnemy(int id, bool setOverrideMaterial) {
  if (enemyTemplates.empty() || spawnPosition.empty()) return nullptr;
  // The record is looked up before anything is taken from the pool, so an unknown id leaves no
  // half-prepared enemy in the lane.
  const std::shared_ptr<EnemyData> data = Levels().GetEnemyData(id);
  if (!data) {
    Log::Warning("There is no enemy {} for the arena", id);
    return nullptr;
  }
  const Vec3 at = spawnPosition[Random::Range(0, static_cast<int>(spawnPosition.size()))];
  const Ref<EnemyController> enemy = Pools().Spawn(TemplateFor(id), at)->Get<EnemyController>();
  enemy->SetPlayerID(playerID);
  // A kind without a template of its own takes the first one's looks, with its own numbers.
  enemy->SetupData(*data);
  if (setOverrideMaterial) enemy->SetOverridesMaterial(kThrownTint);
  enemiesList.AddEnemy(enemy);
  return enemy;
}

// The sound plays even when nothing could be spawned. A thrown enemy stands in both the full list
// and the thrown one.
void PvpEnemyFactory::ThrowEnemy(int id) {
  Audio().PlaySpawnEnemyAudio();
  if (const Ref<EnemyController> enemy = SpawnEnemy(id, /*setOverrideMaterial=*/true)) brainEnemiesList.AddEnemy(enemy);
}

void PvpEnemyFactory::RemoveEnemyFromEnemiesList(const Ref<EnemyController>& enemy) {
  enemiesInSightList.RemoveEnemy(enemy);
  enemiesList.RemoveEnemy(enemy);
  brainEnemiesList.RemoveEnemy(enemy);
}

std::vector<Ref<EnemyController>> PvpEnemyFactory::GetEnemyList() const { return Live(enemiesList); }

std::vector<Ref<EnemyController>> PvpEnemyFactory::GetBrainEnemiesList() const { return Live(brainEnemiesList); }

int PvpEnemyFactory::EnemiesInSight() const {
  return static_cast<int>(std::ranges::count_if(Live(enemiesInSightList), &EnemyController::IsLive));
}

bool PvpEnemyFactory::Hears(const Collider& other) const { return other.HasTag(ConstantsData::EnemyTag); }

void PvpEnemyFactory::OnTriggerExit(Collider& other) {
  const Ref<EnemyController> enemy = other.Get<EnemyController>();
  if (!enemy || enemy->GetPlayerID() != playerID) return;
  enemiesInSightList.AddEnemy(enemy);
  // The enemy was added just above, so it counts itself if live: with four others in sight, the
  // fifth to leave the zone sends the message, and so does each later one while more than four
  // live.
  if (playerID != kReportingSide || EnemiesInSight() <= kCrowd) return;
  const Vec3 centre = enemiesList.GetCentroid() + Vec3(kLeadAhead, 0, 0);
  TellOpponent(Message(ObserverMessageType::AutoPvp_Enemy_More5, {centre}));
}

bool PvpDetectEnemyCrossOverController::Hears(const Collider& other) const {
  return other.HasTag(ConstantsData::EnemyTag);
}

void PvpDetectEnemyCrossOverController::OnTriggerEnter(Collider& other) {
  // The live test keeps an enemy that is already dying from being killed a second time.
  if (const Ref<EnemyController> enemy = other.Get<EnemyController>(); enemy && enemy->IsLive()) enemy->Die();
}

}  // namespace qm
