/*
 * Tests ordinary enemies on a field that starts empty: walking, striking, shooting, being hit,
 * slowed, stunned and pushed, dying and being reused. Each test places an enemy by its id and lets
 * the session run while it watches positions, health or sounds. Two further tests cover the flight
 * of a dropped resource and the choice of a special monster's drop.
 */
#include "battle/combat/health_bar.h"
#include "battle/drops/drop_resource_controller.h"
#include "battle/drops/reward_drop_ingame_controller.h"
#include "battle/enemies/enemy_bullet.h"
#include "engine/ui/image.h"
#include "tests/support/battle_test.h"

namespace qm {
namespace {

using namespace testing;

constexpr Vec3 kUpperLane{9, -0.6f, 0};

class EnemyTest : public BattleTest {
 protected:
  void SetUp() override { EnterEmptyField(); }

  static float Health(const Ref<PlantController>& plant) { return plant->GetPlantData()->stats.PercentHp(); }

  /// How far the enemy walks in that time.
  float Walk(const Ref<EnemyController>& enemy, double seconds) {
    // Compares only start and end, so a push during that time counts as well.
    const Vec3 start = enemy->Position();
    session.Wait(seconds);
    return glm::distance(start, enemy->Position());
  }

  /// A ranged enemy's first shot. The enemy is stunned, so that no other follows.
  Ref<EnemyBullet> AwaitShot(const Ref<EnemyController>& enemy) {
    EXPECT_TRUE(session.WaitUntil([] { return static_cast<bool>(FindFirst<EnemyBullet>()); }, 10));
    // Long enough to outlast any test here, which leaves exactly one shot to follow.
    enemy->Stun(100);
    return FindFirst<EnemyBullet>();
  }
};

TEST_F(EnemyTest, WalksIntoReachStrikesAndMovesOnWhenThePlantDies) {
  const auto enemy = Place("1001", {3, -0.6f, 0});
  const Ref<PlantController> plant = enemy->Target();
  ASSERT_TRUE(session.WaitUntil([&] { return Health(plant) < 100; }, 10));
  const EnemyStats& stats = enemy->GetEnemyData().stats;
  EXPECT_NEAR(enemy->Position().x - plant->Position().x, stats.atkRange + 1.2, 0.03);
  // The wait ends with the first loss of health, so a single strike has landed. Its damage drops
  // the fraction.
  EXPECT_EQ(plant->GetPlantData()->TakenDamage(), static_cast<int>(stats.atkDmg));

  Kill(*plant);
  EXPECT_GT(Walk(enemy, 0.5), 0.5);
  EXPECT_TRUE(enemy->Target()->IsLive());
}

TEST_F(EnemyTest, AHitGoesThroughDefenceAndShowsTheBarForAWhile) {
  const auto enemy = Place("1001", kUpperLane);
  EnemyStats& stats = enemy->GetEnemyData().stats;
  stats.defense = 3000;
  const float full = stats.currentHP;
  int told = 0, tracked = 0;
  enemy->TakeDamage(100, {}, [&](int damage) { told = damage; }, [&](int damage) { tracked = damage; });
  EXPECT_THAT(told, AllOf(Ge(45), Le(55), tracked));
  enemy->TakeDamage(100, {.ignoreDef = true}, {}, {});
  // The first hit is cut to about half by the defence and the second counts in full. The enemy has
  // health of its own, so the level's record stays as it was.
  EXPECT_FLOAT_EQ(stats.currentHP, full - 100 - told);
  EXPECT_EQ(Levels().GetEnemyData(1001)->stats.currentHP, full);

  const auto bar = enemy->GetNode().GetInChildren<HealthBar>();
  // The bar stays for about three seconds after the last hit: visible after 2.9, gone after 3.1.
  Play("wait 0.1\n expect \"-100\"\n wait 2.8");
  EXPECT_TRUE(bar->IsActive());
  Play("wait 0.2");
  EXPECT_FALSE(bar->IsActive());
}

TEST_F(EnemyTest, TwoSlowsCountEachOtherDown) {
  const auto enemy = Place("1001", kUpperLane);
  const float speed = enemy->GetEnemyData().stats.moveSpeed;
  enemy->Slow(3, 30);
  Play("wait 0.5");
  enemy->Slow(3, 30);
  // Two slows of 30% leave 0.7 of the speed, not 0.49. Both are over about 2.5 seconds after the
  // second call, when the first one's three seconds end.
  EXPECT_NEAR(Walk(enemy, 2.4), 2.4 * 0.7 * speed, 0.03);
  Play("wait 0.2");
  EXPECT_NEAR(Walk(enemy, 1), speed, 0.03);
}

TEST_F(EnemyTest, AStunOutlastsAKnockBackAndANewOneRestartsIt) {
  const auto enemy = Place("1001", {5, -3, -0.5f});
  const Vec3 start = enemy->Position();
  enemy->KnockBack(2);
  enemy->Stun(1);
  Play("wait 0.8");
  // The push takes place in spite of the stun, and it also brings the depth from -0.5 to 0.
  EXPECT_EQ(enemy->Position(), Vec3(start.x + 2, start.y, 0));
  enemy->Stun(1);
  // The first stun would end 0.2 seconds into this walk. Standing still throughout shows that the
  // second started a full second anew.
  EXPECT_EQ(Walk(enemy, 0.9), 0);
  EXPECT_GT(Walk(enemy, 0.5), 0.4);
}

TEST_F(EnemyTest, NothingWakesADyingEnemy) {
  const auto enemy = Place("1001", kUpperLane);
  Kill(*enemy);
  enemy->Stun(5);
  enemy->FinishStun();
  // Called while the enemy is dying. If it were kept, the push of 5 would show after reuse, where
  // the walk below must stay under 0.7.
  enemy->KnockBack(-5);
  Play("wait 0.05");
  EXPECT_FALSE(enemy->IsActive());
  EXPECT_THAT(HeardSounds(), Contains("battle/enemy_die").Times(1));

  // Nor does the knock-back reach its next use.
  ASSERT_EQ(Place("1001", kUpperLane), enemy);
  EXPECT_LT(Walk(enemy, 0.5), 0.7);
}

// The enemy that strikes has already been through the pool. Anything that its attack sets up again
// at each use would make it strike, and sound, twice.
TEST_F(EnemyTest, AReusedEnemyStrikesOnceForEachAttack) {
  Kill(*Place("1001", kUpperLane));
  Play("wait 0.05");
  const auto enemy = Place("1001", {0, -0.6f, 0});
  ASSERT_TRUE(session.WaitUntil([&] { return Health(enemy->Target()) < 100; }, 10));
  EXPECT_THAT(HeardSounds(), Contains("battle/enemy_attack").Times(1));
}

TEST_F(EnemyTest, AShotHurtsItsPlantEvenAfterItHasSteppedAside) {
  const auto enemy = Place("1005", {7, -0.6f, 0});
  enemy->GetEnemyData().stats.atkDmg = 37.9f;
  enemy->GetEnemyData().stats.atkSpeed = 0.85f;
  const Ref<PlantController> plant = enemy->Target();
  const auto shot = AwaitShot(enemy);
  EXPECT_EQ(shot->GetBulletData().damage, 37);
  EXPECT_EQ(shot->GetBulletData().speed, 8);

  // Moved far off after the shot has been fired. The bullet must still end and deliver its damage,
  // 37.9 cut to 37.
  plant->GetNode().SetPosition(Vec2(-9, 3));
  Play("wait 1");
  EXPECT_FALSE(shot->IsActive());
  EXPECT_EQ(plant->GetPlantData()->TakenDamage(), 37);
}

TEST_F(EnemyTest, AShotVanishesWhenItsPlantDies) {
  const auto enemy = Place("1005", {7, -0.6f, 0});
  const auto shot = AwaitShot(enemy);
  Kill(*enemy->Target());
  Play("wait 0.05");
  EXPECT_FALSE(shot->IsActive());
}

// The smallest shield that works: it belongs to the one plant whose id the test has set.
struct TestShield : Component, PlantShield {
  bool IsShieldOfPlant(std::string_view id) const override { return id == plantId; }
  std::string plantId;
};

TEST_F(EnemyTest, OnlyItsOwnPlantsShieldStopsAShot) {
  Node& wall = Battle().GetNode().AddChild("shield");
  wall.SetTag(PlantShield::kTag);
  wall.SetPosition(Vec2(2, 0));
  // A thin, tall wall between the enemy and the plants, so each shot has to cross it.
  wall.Add<Collider>()->size = {0.2f, 10};
  const auto shield = wall.Add<TestShield>();

  // The enemy of the first round stays stunned during the second, so the only shot then comes from
  // the new enemy.
  for (const bool isOwn : {true, false}) {
    const auto enemy = Place("1005", {7, -0.6f, 0});
    shield->plantId = isOwn ? enemy->Target()->PlantId() : "another";
    AwaitShot(enemy);
    Play("wait 1.5");
    // The plant is unhurt exactly when the shield is its own. Another plant's shield lets the shot
    // through.
    EXPECT_EQ(Health(enemy->Target()) == 100, isOwn);
  }
}

TEST_F(EnemyTest, AResourceFlightEndsEvenAtALowFrameRate) {
  Node& icon = Battle().GetNode().AddChild("icon");
  icon.Add<Image>();
  int arrivals = 0;
  icon.Add<DropResourceController>()->InitData("gold", {30, 10}, [&] { ++arrivals; });
  // At 7 frames a second one step can carry the icon past its goal. It must still stop exactly
  // there and report its arrival once.
  Play("frame-rate 7\n wait 1.5");
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(Vec2(icon.Position()), Vec2(30, 10));
  EXPECT_FALSE(icon.IsActive());
}

// Without a matching crystal or reward the monster drops nothing, which the empty name stands for.
// Once it carries shards, the word Crystal in the name becomes Shard, even though its crystal is
// still set.
TEST(SpecialMonsterDropTest, NeedsTheMonsterToCarryTheReward) {
  EnemyData monster;
  EXPECT_EQ(SpecialMonsterDrop("blueCrystal", monster), "");
  EXPECT_EQ(SpecialMonsterDrop("gold", monster), "");

  monster.drop.crystal = 1;
  monster.metaData.rewards.emplace_back().type = "gold";
  EXPECT_EQ(SpecialMonsterDrop("redCrystal", monster), "redCrystal");
  EXPECT_EQ(SpecialMonsterDrop("gold", monster), "gold");

  monster.drop.shard = 2;
  EXPECT_EQ(SpecialMonsterDrop("blueCrystal", monster), "blueShard");
  EXPECT_EQ(SpecialMonsterDrop("Crystal", monster), "Shard");
}

}  // namespace
}  // namespace qm
