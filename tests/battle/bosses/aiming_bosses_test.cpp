/*
 * Tests two bosses whose skills fly at a target, one of them stunning and the other doing heavy
 * damage. A hit down to a health mark arms a skill, Cast plays it out, and a short wait lets the
 * projectile land before Losses reads the damage by plot. Which skill a later draw arms is left to
 * chance, so tests either wait for the one they need or derive their expectations from Armed.
 */
#include "battle/bosses/boss_bullet.h"
#include "tests/battle/bosses/boss_test.h"

namespace qm {
namespace {

using namespace testing;

constexpr char kControl[] = "skill1", kDamage[] = "skill2";

class AimingBossTest : public BossTest {
 protected:
  /// Lets the draws of the mark at 50% go on until they arm that skill.
  void AwaitArmed(std::string_view skill) {
    HitTo(50);
    // Draws come many seconds apart, so coarse frames get through them quickly. The usual rate is
    // restored before a projectile has to fly and collide.
    session.SetFrameRate(4);
    ASSERT_TRUE(session.WaitUntil([&] { return Armed() == skill; }, 400));
    session.SetFrameRate(60);
  }

  // Gives the number of plants if the target is not among them, so the result is an index only
  // while the boss has a target.
  size_t TargetPlot() { return std::ranges::find(plants, boss->Target()) - plants.begin(); }
};

TEST_F(AimingBossTest, KingClownOpensWithABombThatFliesThroughAndLaterThrowsABallThatStuns) {
  Meet(kKingClownLevel);
  boss->GetNode().SetPosition(Vec2(4.5f, -4.5f));  // Level with the two lower plots.
  // A mark takes effect at its exact value: 81 arms nothing and 80 does.
  HitTo(81);
  EXPECT_EQ(Armed(), "");
  HitTo(80);
  EXPECT_FALSE(boss->IsUseSkill());
  EXPECT_THAT(Cast(), ElementsAre("preskill2", kDamage));
  Play("wait 0.7");
  EXPECT_THAT(plants, Each(Not(Truly(IsStunned))));
  // The bomb passes along one lane and hits both plants there, plots 0 and 2, at full damage.
  EXPECT_THAT(Losses(), ElementsAre(kSkillDamage, 0, kSkillDamage, 0));

  AwaitArmed(kControl);
  Cast();
  Play("wait 0.7");
  EXPECT_TRUE(IsStunned(boss->Target()));
  EXPECT_EQ(Losses()[TargetPlot()], kControlDamage);
}

// One hit to 15% passes three marks, and each later hit uses one of them. The lowest starts a draw
// of 10 seconds, the next one of 20, and the highest arms its skill at once.
TEST_F(AimingBossTest, MarksThatOneHitPassedAreUsedOneByOneFromTheLowest) {
  Meet(kKingClownLevel);
  session.SetFrameRate(20);
  HitTo(15);
  EXPECT_NEAR(SecondsToDraw(), 10, 0.1);
  Cast();
  Poke();
  EXPECT_NEAR(SecondsToDraw(), 20, 0.1);
  Cast();
  Poke();
  EXPECT_EQ(Armed(), kDamage);
  Cast();
  Poke();
  EXPECT_EQ(Armed(), "");
}

TEST_F(AimingBossTest, ACastWithoutATargetFiresNothing) {
  Meet(kKingClownLevel);
  HitTo(80);
  Poke();
  Battle().StopAllRoutines();  // The loss would end the battle.
  for (const Ref<PlantController>& plant : plants) Kill(*plant);
  // Without this the boss would keep a dead plant as its target, and the case of no target would
  // not arise.
  boss->UpdateTarget();
  FinishCast();
  EXPECT_THAT(FindAll<BossBullet>(), IsEmpty());
}

TEST_F(AimingBossTest, ProjectMOpensWithAShockOnItsTargetAloneAndItsRocketBlastsTheNeighboursToo) {
  Meet(kProjectMLevel);
  HitTo(80);
  EXPECT_THAT(Cast(), ElementsAre("preskill1", kControl));
  Play("wait 0.7");
  EXPECT_TRUE(IsStunned(boss->Target()));
  EXPECT_THAT(Losses(), UnorderedElementsAre(kControlDamage, 0, 0, 0));
  EXPECT_EQ(OnField("shock"), 0);

  AwaitArmed(kDamage);
  Cast();
  Play("wait 0.7");
  EXPECT_THAT(Losses(), ElementsAre(0, kSkillDamage, kSkillDamage, kSkillDamage));
  EXPECT_EQ(OnField("rocket") + OnField("rocket_blast"), 0);
}

TEST_F(AimingBossTest, TheShockIsUsedUpByWhateverItTouchesFirst) {
  Meet(kProjectMLevel);
  HitTo(80);
  Cast();
  // The enemy stands in the way, two units below the shock, and uses it up before it reaches a
  // plant.
  Place("1001", FindFirst<BossBullet>()->Position() - Vec3(0, 2, 0));
  Play("wait 0.7");
  EXPECT_EQ(OnField("shock"), 0);
  EXPECT_THAT(Losses(), Each(0));
}

TEST_F(AimingBossTest, ProjectMRepeatsOnlyItsFirstCastAfterTheLastMark) {
  Meet(kProjectMLevel);
  HitTo(20);
  const std::string skill = Armed();
  EXPECT_THAT(Cast(), ElementsAre("pre" + skill, skill, "atk"));
  Play("wait 0.7");
  // The first cast fires its skill twice, so the target loses 2000 or 20000 depending on what was
  // armed.
  EXPECT_EQ(Losses()[TargetPlot()], 2 * (skill == kControl ? kControlDamage : kSkillDamage));
  Poke();
  EXPECT_THAT(Cast(), SizeIs(2));
}

}  // namespace
}  // namespace qm
