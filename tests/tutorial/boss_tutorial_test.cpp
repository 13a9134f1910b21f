/*
 * Plays the story up to its battle and checks when the boss's skills start, how cancelling and a
 * stun affect them, how a hit is reported and what a plant's skill does to its defence. SetUp
 * reads through the story, finds the boss, strikes down the other enemies and stops the plants
 * from attacking. The timed tests then call WaitForTheFirstShot, because their seconds count from
 * the first bullet and not from the start of the battle.
 */
#include "battle/bosses/boss_controller.h"
#include "battle/enemies/enemy_bullet.h"
#include "battle/plants/plant_controller.h"
#include "engine/contacts/collider.h"
#include "engine/scene/scenes.h"
#include "tests/tutorial/story_test.h"

namespace qm {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pair;

/// The boss alone, against guardians that hold their fire and can take anything.
class TutorialBossTest : public StoryTest {
 protected:
  static constexpr Vec3 kAlmostInRange{8, -1.8f, 0};

  void SetUp() override {
    ReadToTheBattle();
    Play("wait 1");
    boss = FindFirst<BossController>();
    for (const auto& enemy : FindAll<EnemyController>()) {
      if (enemy.Get() != boss.Get()) enemy->TakeDamage(1'000'000, {}, {}, {});
    }
    for (const auto& plant : FindAll<PlantController>()) {
      plant->GetPlantData()->stats.maxiumHP = 100'000;
      plant->GetPlantData()->stats.atkSpeed = 0;
    }
  }

  void WaitForTheFirstShot() {
    boss->GetNode().SetPosition(kAlmostInRange);
    ASSERT_TRUE(session.WaitUntil([] { return static_cast<bool>(FindFirst<EnemyBullet>()); }, 5));
  }
  float TargetHealth() const { return boss->Target()->GetPlantData()->stats.CurrentHP(); }

  Ref<BossController> boss;
};

TEST_F(TutorialBossTest, FollowsItsScriptFromTheFirstShotAndThenFightsOn) {
  WaitForTheFirstShot();
  const double firstShot = Time::Now();
  std::vector<std::pair<std::string, double>> announced;
  // Waiting for the skill to end before looking again records each use once, at its start. Six
  // seconds without a skill end the loop, which is longer than the script's widest gap of 3.5 s.
  while (session.WaitUntil([&] { return boss->IsUseSkill(); }, 6)) {
    announced.emplace_back(boss->CurrentSkill()->GetNode().Name(), Time::Now() - firstShot);
    ASSERT_TRUE(session.WaitUntil([&] { return !boss->IsUseSkill(); }, 2));
  }
  const auto at = [](const char* skill, double seconds) { return Pair(skill, DoubleNear(seconds, 0.15)); };
  EXPECT_THAT(announced, ElementsAre(at("ball", 3.5), at("bomb", 6), at("bomb", 8), at("bomb", 10), at("bomb", 12)));

  const float health = TargetHealth();
  Play("wait 2");
  EXPECT_LT(TargetHealth(), health);
}

TEST_F(TutorialBossTest, CancelledSkillsPassWithoutEffectUntilAStunHasEnded) {
  WaitForTheFirstShot();
  boss->CancelSkill();
  const auto bombFlies = [] {
    return std::ranges::any_of(FindAll<Collider>(),
                               [](const auto& body) { return body->GetNode().Name().starts_with("bomb"); });
  };
  // By the script's times, 9.6 s spans the bombs due at 6 and 8 but not the one at 10; the 2.5 s
  // after the stun reach just past 12.
  EXPECT_FALSE(session.WaitUntil(bombFlies, 9.6));
  boss->Stun(0.1f);
  EXPECT_TRUE(session.WaitUntil(bombFlies, 2.5));
}

TEST_F(TutorialBossTest, AHitShowsOnTheBarAndIsNotTallied) {
  int dealt = 0, tallied = 0;
  // Ignoring defence makes the damage exactly 1000, so the bar falls from 24000 to 23000.
  boss->TakeDamage(1000, {.ignoreDef = true}, [&](int damage) { dealt = damage; }, [&](int) { ++tallied; });
  EXPECT_EQ(dealt, 1000);
  EXPECT_EQ(tallied, 0);
  Play(R"(expect "23000/24000")");
}

TEST_F(TutorialBossTest, TheTanksSkillRaisesTheDefenceThatItsSceneGaveIt) {
  const auto tank = boss->Target();
  const float defence = tank->GetDefense();
  Play("tap #skill:1\n wait 1.5");
  EXPECT_FLOAT_EQ(tank->GetDefense(), 3 * defence);
}

}  // namespace
}  // namespace qm
