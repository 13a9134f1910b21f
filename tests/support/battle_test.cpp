/*
 * Brings a test straight into a battle, places and kills fighters there, and reads the result sent
 * to the server. Start must come before Enter, because the answer it returns is what the battle is
 * then entered with.
 */
#include "tests/support/battle_test.h"

#include "battle/waves/enemies_factory.h"
#include "core/tool_helper.h"
#include "network/api_controller.h"
#include "tools/driver/battle.h"

namespace qm {
namespace {

constexpr int kFatalDamage = 10'000'000;
constexpr double kLongestBattleSeconds = 300;
constexpr char kEndPath[] = "/api/pve/end";

}  // namespace

StartPvEResponseData& BattleTest::Start(int chapter, int level, std::string_view profile) {
  if (!session.Launched()) Play(fmt::format("profile {}", profile));
  driver::StartLevel(session, chapter, level);
  return *Levels().startPveData;
}

void BattleTest::Enter() { driver::EnterBattle(session); }

void BattleTest::EnterEmptyField(std::string_view profile) {
  // The wave time is changed through Start's reference, before Enter, so that no wave disturbs the
  // test.
  Start(1, 1, profile).levelInfo->waveTime.front() = 3600;
  Enter();
  Play("wait 1.5");
}

Ref<EnemyController> BattleTest::Place(std::string_view enemyId, Vec3 position) {
  Ref<EnemyController> enemy = EnemiesFactory::Instance()->SpawnEnemy(enemyId, position);
  enemy->InitData();
  Battle().AddEnemyToEnemiesList(enemy);
  return enemy;
}

void BattleTest::Kill(EnemyController& enemy) { enemy.TakeDamage(kFatalDamage, {.ignoreDef = true}, {}, {}); }

void BattleTest::Kill(PlantController& plant) {
  // Evasion goes first, so that the single blow cannot be dodged.
  plant.SetEvasionRate(0);
  plant.TakeDamage(kFatalDamage);
}

std::string BattleTest::PlayToResult() {
  // Counted beforehand, so that the result of an earlier battle in the same session is not taken
  // for this one.
  const size_t before = Sent(kEndPath).size();
  // This wait's outcome is ignored: a battle that outlasts the limit shows up as the missing
  // result below.
  session.WaitUntil([] { return !Battle().IsPlaying(); }, kLongestBattleSeconds);
  if (!session.WaitUntil([&] { return Sent(kEndPath).size() > before; }, 1)) throw std::runtime_error("No result came");
  Play("wait 0.1");
  const auto request = TryFromJson<EncryptData>(Sent(kEndPath).back().body.value());
  return ToolHelper::Decrypt(request->encryptData, APIController::Get3DesKey());
}

}  // namespace qm
