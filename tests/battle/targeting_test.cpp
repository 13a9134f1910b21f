/*
 * Fills a plant list and an enemy list by hand and checks whom their queries choose, then does the
 * same for the list of enemies in sight that the battle keeps. The first two tests fix the order
 * of choice and who is passed over. The last one covers enemies added twice and enemies whose
 * object is used again after death.
 */
#include "tests/support/battle_test.h"

namespace qm {
namespace {

using namespace testing;
using TargetingTest = BattleTest;

TEST_F(TargetingTest, HeightDecidesAmongPlantsAndDistanceOnlyBreaksTies) {
  EnterEmptyField();
  const auto plants = Battle().GetPlants();
  const Vec2 places[] = {{-6, -1}, {-2, -1}, {3, -2}, {-8, -3}};
  PlantsList roster;
  for (int i = 0; i < 4; ++i) {
    plants[i]->GetNode().SetPosition(places[i]);
    roster.AddPlant(plants[i]);
  }
  const Vec3 enemy{5, -2, 0};

  // With true the highest plant wins. Plants 1 and 0 share y -1, and 1 is nearer, 7 away in x
  // against 11. Plant 2 is only 2 away but lower, so it comes third.
  EXPECT_EQ(roster.GetNearestPlant(enemy, true), plants[1]);
  EXPECT_THAT(roster.GetPlantList(), ElementsAre(plants[1], plants[0], plants[2], plants[3]));
  // With false the lowest comes first, plant 3 at y -3, and the furthest is the last in that
  // order.
  EXPECT_EQ(roster.GetNearestPlant(enemy, false), plants[3]);
  EXPECT_EQ(roster.GetFurthestPlant(enemy, false), plants[0]);

  // A dead plant is passed over as nearest and adds no damage, but it still counts as the one with
  // the least health.
  Kill(*plants[1]);
  EXPECT_EQ(roster.GetNearestPlant(enemy, true), plants[0]);
  EXPECT_EQ(roster.GetLeastHealPlant(), plants[1]);
  EXPECT_EQ(roster.GetDmgOfAllLivePlant(), plants[0]->GetDamage() + plants[2]->GetDamage() + plants[3]->GetDamage());
  EXPECT_FALSE(roster.GetPlantInList(4));
}

TEST_F(TargetingTest, EnemyQueriesMeasureDepthAndSkipTheDead) {
  EnterEmptyField();
  EnemiestList list;
  const auto add = [&](Vec3 position) {
    Ref<EnemyController> enemy = Place("1001", position);
    enemy->GetNode().SetPosition(position);
    list.CheckAndAdd(enemy);
    list.CheckAndAdd(enemy);
    return enemy;
  };
  const auto far = add({6, 0, 0}), deep = add({3, 3, -2}), near = add({3, 0, 0});
  EXPECT_EQ(list.GetExistEnemyNumber(), 3);
  EXPECT_EQ(list.GetCentroid(), Vec3(4, 1, 0));
  // The range includes its edge, so far at exactly 3 is in. On the plane deep is 3 away as well,
  // but its depth of -2 makes that about 3.6.
  EXPECT_THAT(list.GetNearEnemies({3, 0}, 3), ElementsAre(far, near));
  EXPECT_EQ(list.GetNearestEnemyInRange(Vec3(0), 3), near);
  // The query leaves the list sorted by distance.
  EXPECT_THAT(list.GetNearEnemies({3, 0}, 3), ElementsAre(near, far));

  near->GetEnemyData().isLive = false;
  EXPECT_FALSE(list.GetNearestEnemyInRange(Vec3(0), 3));
  EXPECT_EQ(list.GetNearestEnemy(Vec3(0)), deep);
  deep->SetPlayerID(2);
  EXPECT_EQ(list.GetNearestEnemy(*Battle().GetPlants().front()), far);
}

TEST_F(TargetingTest, AnEnemyListedTwiceIsNotInSightInItsNextUse) {
  EnterEmptyField();
  const Ref<EnemyController> enemy = Place("1001", {8, -1, 0});
  EnemiestList list;
  list.AddEnemy(enemy);
  list.AddEnemy(enemy);
  list.RemoveEnemy(enemy);
  EXPECT_TRUE(list.IsEmptyList());

  Battle().AddEnemyToInSightList(enemy);
  Battle().AddEnemyToInSightList(enemy);
  Kill(*enemy);
  Play("wait 0.05");
  // The same object has to come back, this time out of sight at x 12. An entry left over from its
  // first life would make it a target here.
  ASSERT_EQ(Place("1001", {12, -1, 0}), enemy);
  EXPECT_FALSE(Battle().GetEnemyNearestToPlant(Vec3(0)));
}

}  // namespace
}  // namespace qm
