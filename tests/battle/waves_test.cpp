/*
 * Runs battles from waves written in the tests and checks when enemies appear, how strong they are
 * and what the progress bar shows. StartWith changes the level's data, so it has to come before
 * Enter, and AwaitEnemies then turns a spawn into a game time to compare. The last test places its
 * enemies itself and follows them until they attack.
 */
#include "battle/waves/enemies_factory.h"
#include "battle/waves/enemy_progress_controller.h"
#include "engine/ui/slider.h"
#include "tests/support/battle_test.h"

namespace qm {
namespace {

using namespace testing;

class WavesTest : public BattleTest {
 protected:
  // Gives each wave 4 s between its groups. The returned data can still be changed until Enter.
  StartPvEResponseData& StartWith(std::vector<std::string> waves, std::vector<int> waveTime) {
    StartPvEResponseData& start = Start(1, 1);
    start.levelInfo->monsterTime.assign(waves.size(), 4);
    start.levelInfo->waves = std::move(waves);
    start.levelInfo->waveTime = std::move(waveTime);
    return start;
  }

  /// The game time at which that many enemies stand on the field.
  double AwaitEnemies(size_t count) {
    // Counts the enemies standing now, not those spawned so far, so a death in between delays the
    // result. After 20 s without success the test fails but goes on.
    EXPECT_TRUE(session.WaitUntil([&] { return Enemies().size() >= count; }, 20));
    return Time::Now();
  }
};

// An underscore parts groups and a hyphen the enemies of a group. The counts are ordered by id,
// the ids by first appearance.
TEST(WavesDataTest, CountsEnemiesOverGroupsAndWaves) {
  const WavesData waves(std::vector<std::string>{"1002-1002_1001", "1001"});
  EXPECT_THAT(waves.smallWave[0].enemiesArray, ElementsAre(ElementsAre("1002", "1002"), ElementsAre("1001")));
  EXPECT_THAT(waves.enemiesDictionary, ElementsAre(Pair("1001", 2), Pair("1002", 2)));
  EXPECT_THAT(waves.enemyIds, ElementsAre("1002", "1001"));
  EXPECT_EQ(waves.TotalEnemyInWave(), 4);
}

TEST_F(WavesTest, GroupsAndWavesKeepTheirTimes) {
  // The rate multiplies health, which keeps the early enemies alive while the later ones are
  // counted.
  StartWith({"1001-1001_1002", "1003"}, {2, 1}).monsterPowerLevelRate = 50;
  Enter();
  const double first = AwaitEnemies(1);
  EXPECT_NEAR(AwaitEnemies(2) - first, 0.2, 0.02);
  // Each enemy is followed by 0.2 s. Two of them and the 4 s between groups make 4.4, then 0.2 and
  // the second wave's 1 s make 5.6. The pause after the last enemy also has to pass before the
  // spawn is complete.
  EXPECT_NEAR(AwaitEnemies(3) - first, 4.4, 0.02);
  EXPECT_NEAR(AwaitEnemies(4) - first, 5.6, 0.02);
  EXPECT_FALSE(EnemiesFactory::Instance()->HasCompleteSpawn());
  Play("wait 0.25");
  EXPECT_TRUE(EnemiesFactory::Instance()->HasCompleteSpawn());
}

TEST_F(WavesTest, TheBarMarksTheWavesAndKeepsUpWithTheClock) {
  StartWith({"1001_1001", "1001", "1001"}, {6, 20, 10});
  Enter();
  const Node& bar = FindFirst<EnemyProgressController>()->GetNode();
  const Node& marks = *bar.FindChild("track/marks");
  ASSERT_EQ(marks.ChildCount(), 2);
  EXPECT_FLOAT_EQ(marks.Child(0).AnchoredPosition().x, marks.Size().x * 20 / 40 + 15);
  EXPECT_FLOAT_EQ(marks.Child(1).AnchoredPosition().x, marks.Size().x * 30 / 40 + 15);
  AwaitEnemies(1);
  // The whole is 40 s: wave times of 6, 20 and 10, and 4 between the two groups of the first wave.
  // The bar shows what is left, so 34 when the first enemy comes after 6.
  EXPECT_NEAR(bar.GetInChildren<Slider>()->Value(), 34. / 40, 0.002);
}

TEST_F(WavesTest, AnIdWithoutATemplateFallsBackAndOneOfNoChapterIsSkipped) {
  StartWith({"9001--1x-2099"}, {1});
  Enter();
  Play("wait 2");
  // Of the four entries only 2099 gives an enemy, with 2001 of its chapter in its place. 9001, the
  // empty entry and 1x give none and do not hold up the end of the spawn.
  EXPECT_THAT(Enemies(), ElementsAre(Truly([](auto& enemy) { return enemy->EnemyId() == 2001; })));
  EXPECT_TRUE(EnemiesFactory::Instance()->HasCompleteSpawn());
}

TEST_F(WavesTest, AWaveWithoutATimeComesAtOnce) {
  StartPvEResponseData& start = StartWith({"1001", "1001-1001"}, {1});
  start.levelInfo->monsterTime = {};
  Enter();
  const double first = AwaitEnemies(1);
  // Without a second wave time only the pauses of 0.2 s after the first and second enemy remain.
  EXPECT_NEAR(AwaitEnemies(3) - first, 0.4, 0.02);
  Play("wait 0.25");
  EXPECT_TRUE(EnemiesFactory::Instance()->HasCompleteSpawn());
}

TEST_F(WavesTest, ASpecialMonsterIsScaledTwiceAndItsNextUseIsPlain) {
  StartPvEResponseData& start = StartWith({"1001-1001", "1001"}, {1, 2});
  start.monsterPowerLevelRate = 1.2f;
  // The index counts spawns from zero, so this is the second enemy. Its health is multiplied by
  // 1.2 and then by 2, hence 2.4.
  start.specialMonsterIndexs = {1};
  start.specialMonsterRewards = {"gold"};
  Config().specialMonsterScaleRate = 2;
  Enter();
  AwaitEnemies(2);
  const float health = Levels().GetEnemyData(1001)->stats.maximumHP;
  const Ref<EnemyController> special = Enemies()[1];
  const Ref<Skeleton> figure = special->GetNode().GetInChildren<Skeleton>();
  EXPECT_FLOAT_EQ(Enemies()[0]->GetEnemyData().stats.currentHP, health * 1.2f);
  EXPECT_FLOAT_EQ(special->GetEnemyData().stats.currentHP, health * 2.4f);
  EXPECT_EQ(special->GetNode().Scale(), Vec2(1.5f));
  EXPECT_GT(figure->Material().overlay.a, 0);

  Kill(*special);
  Play("wait 0.9\n expect \"x0\"\n wait-for \"x1\" 1.5");
  // One enemy is left after the kill, so the second one counted is the spawn of the next wave. It
  // has to reuse the special one's object, or the checks below would look at a parked copy.
  AwaitEnemies(2);
  ASSERT_TRUE(special->IsActive());
  EXPECT_FALSE(special->IsSpecialEnemy());
  EXPECT_EQ(special->GetNode().Scale(), Vec2(1));
  EXPECT_EQ(figure->Material().overlay.a, 0);
  EXPECT_EQ(figure->GetColor(), kWhite);
}

TEST_F(WavesTest, EveryEnemyComesIntoSightBeforeItCanAttack) {
  EnterEmptyField();
  for (const auto& plant : Battle().GetPlants()) {
    // Stunned plants kill nobody and shielded ones last, so all the enemies can walk up.
    plant->Stun(1000);
    plant->CreateShield(1000);
  }
  std::vector<Ref<EnemyController>> walking;
  for (const char* chapter : {"1", "2", "3", "4"}) {
    for (const char* kind : {"1", "2", "3", "4", "5", "6"}) {
      walking.push_back(Place(fmt::format("{}00{}", chapter, kind), {12.8f, -0.6f, 0}));
      walking.back()->GetNode().SetScale(1.5f);
      // An id without a template falls back to another enemy, which would otherwise go unnoticed
      // here.
      EXPECT_EQ(std::to_string(walking.back()->EnemyId()), fmt::format("{}00{}", chapter, kind));
    }
  }
  Play("wait 0.5");
  EXPECT_FALSE(Battle().GetEnemyNearestToPlant(Vec3(0)));

  const auto arrived = [](const Ref<EnemyController>& enemy) { return enemy->IsInState(EnemyStateID::Attack); };
  ASSERT_TRUE(session.WaitUntil([&] { return std::ranges::all_of(walking, arrived); }, 30));
  Play("wait 2");
  // A range of 100 takes in the whole field, so an enemy missing from the 24, four chapters of six
  // kinds, never came into sight.
  EXPECT_THAT(Battle().GetNearEnemies({0, 0}, 100), SizeIs(24));
}

}  // namespace
}  // namespace qm
