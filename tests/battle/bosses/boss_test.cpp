/*
 * Sets up the duel that the boss tests share and measures it. Meet and MeetMiniBoss bring a boss
 * to a fixed place, still the plants and give both sides round numbers. HitTo and Poke then drive
 * the skills, FinishCast records the animations and Losses reads the damage. Enter or
 * EnterEmptyField must come first, as the plants exist only within a battle.
 */
#include "tests/battle/bosses/boss_test.h"

#include "core/smart_pool.h"
#include "engine/base/text.h"

namespace qm {
namespace {

// A hundred times the heaviest skill hit, so no plant dies by accident.
constexpr int kPlantHealth = 1'000'000;

}  // namespace

void BossTest::Meet(int level) {
  Start(1, level, "veteran").boss.metaData.skill = kSkills;
  Enter();
  Play("wait 1.7");
  PreparePlants();
  boss = FindFirst<BossController>();
  // Cleared on the boss that has been spawned, so that its health marks bring no minions.
  boss->GetEnemyData().metaData.waves.clear();
  boss->GetNode().SetPosition(kBossPlace);
  PrepareBoss();
}

void BossTest::MeetMiniBoss(std::string_view id) {
  // Later mini-bosses join the same battle, so the field is entered and the plants are prepared
  // only once.
  if (plants.empty()) {
    EnterEmptyField();
    PreparePlants();
  }
  const std::shared_ptr<EnemyData> record = Levels().GetEnemyData(ParseInt(id).value_or(0));
  // Must precede Place, which creates the mini-boss from this record.
  record->metaData.skill = kSkills;
  boss = Place(id, kBossPlace).As<BossController>();
  PrepareBoss();
}

void BossTest::PreparePlants() {
  plants = Battle().GetPlants();
  std::ranges::sort(plants, {}, [](const Ref<PlantController>& plant) { return plant->Position().x; });
  for (const Ref<PlantController>& plant : plants) {
    // Disabled plants do not shoot, so the boss loses only the health that a test takes from it.
    plant->SetEnabled(false);
    PlantStats& stats = plant->GetPlantData()->stats;
    stats.maxiumHP = kPlantHealth;
    stats.defense = stats.evationRate = stats.hpRegen = 0;
    stats.SetPercentHp(100);
  }
}

void BossTest::PrepareBoss() {
  Stats().currentHP = Stats().maximumHP = kBossHealth;
  // Ordinary attacks would otherwise blur the losses that the skills cause.
  Stats().atkDmg = 0;
  Play("wait 0.1");
}

void BossTest::HitTo(float percent) {
  // From 800 health, HitTo(50) deals 300. The percentage it already has gives a hit of zero, the
  // same as Poke.
  boss->TakeDamage(static_cast<int>(Stats().currentHP - kBossHealth * percent / 100), {.ignoreDef = true}, {}, {});
}

std::string BossTest::Armed() { return boss->CurrentSkill() ? boss->CurrentSkill()->GetSkillAnimName() : ""; }

std::string_view BossTest::Animation() {
  return boss->Get<EnemyAnimationController>()->SkeletonAnimation()->Current().Name();
}

std::vector<std::string> BossTest::FinishCast() {
  std::vector<std::string> animations;
  const auto isOver = [&] {
    if (!boss->IsUseSkill()) return true;
    // Notes an animation only when it differs from the last one noted. The list stays empty if no
    // skill is in use at the start.
    if (animations.empty() || animations.back() != Animation()) animations.emplace_back(Animation());
    return false;
  };
  EXPECT_TRUE(session.WaitUntil(isOver, 15));
  return animations;
}

std::vector<std::string> BossTest::Cast() {
  Poke();
  return FinishCast();
}

double BossTest::SecondsToDraw() {
  // Taken before the cast, so the time that the cast needs is part of the result.
  const double start = Time::Now();
  Cast();
  EXPECT_TRUE(session.WaitUntil([&] { return !Armed().empty(); }, 25));
  return Time::Now() - start;
}

std::vector<int> BossTest::Losses() {
  std::vector<int> losses;
  for (const Ref<PlantController>& plant : plants) {
    PlantStats& stats = plant->GetPlantData()->stats;
    losses.push_back(static_cast<int>(std::lround((kPlantHealth - stats.CurrentHP()) / 1000)) * 1000);
    // Refilling makes the next call count from zero. Dead plants are skipped, since new health
    // would make them live again.
    if (plant->IsLive()) stats.SetPercentHp(100);
  }
  return losses;
}

bool BossTest::IsStunned(const Ref<PlantController>& plant) { return plant->CurrentState() == &IPlant::GetStunState(); }

int BossTest::OnField(std::string_view name) {
  const auto isCopy = [&](const Ref<Component>& mark) {
    const std::string& copy = mark->GetNode().Name();
    // Cuts the name at its last underscore, so a copy called rocket_blast_3 counts as rocket_blast
    // and not as rocket.
    return copy.substr(0, copy.rfind('_')) == name;
  };
  return static_cast<int>(std::ranges::count_if(FindAll<Vantrel::Tools::PoolIdentify>(), isCopy));
}

}  // namespace qm
