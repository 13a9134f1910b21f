/*
 * Tests the mini-bosses, which cast at their health marks by themselves, without the extra hit
 * that announces a boss's skill. CastsAt deals the hit, runs one frame for the cast to begin and
 * plays it out. The tests cover the damage and sounds of each kind, the order of marks, the death
 * of the target and the reuse of a mini-boss from the pool.
 */
#include "battle/bosses/boss_bullet.h"
#include "battle/combat/health_bar.h"
#include "core/smart_pool.h"
#include "tests/battle/bosses/boss_test.h"

namespace qm {
namespace {

using namespace testing;

class MiniBossTest : public BossTest {
 protected:
  /// Whether a hit down to that percentage makes it cast. The cast is played out.
  bool CastsAt(float percent) {
    HitTo(percent);
    // The cast begins in the frame after the hit. Without that frame FinishCast would find no
    // skill in use and report no cast.
    session.Frame();
    return !FinishCast().empty();
  }
};

TEST_F(MiniBossTest, EachKindHurtsThePlantsInItsOwnWayAndLeavesNothingBehind) {
  // The sound is counted per cast. The hits are whole multiples of the skill damage for each plot,
  // from the left.
  struct Kind {
    const char* id;
    const char* sound;
    int sounds;
    std::vector<int> hits;
  };
  const Kind kinds[] = {
      {"1011", "battle/boss_skill", 1, {1, 1, 1, 1}}, {"1012", "battle/lightning", 4, {1, 1, 1, 1}},
      {"1013", "battle/swing", 4, {1, 1, 1, 1}},      {"1014", "battle/skill_shot", 1, {1, 0, 1, 0}},
      {"1015", "battle/explosion", 1, {1, 1, 1, 1}},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.id);
    MeetMiniBoss(kind.id);
    // The second cast uses the copies that the first has put back, once each.
    for (const int cast : {1, 2}) {
      EXPECT_TRUE(CastsAt(cast == 1 ? 80 : 50));
      Play("wait 2");
      std::vector<int> hits = Losses();
      // A loss of 10000 becomes 1, and a loss below that becomes 0.
      for (int& loss : hits) loss /= kSkillDamage;
      EXPECT_EQ(hits, kind.hits);
      // Heard sounds add up over both casts: a kind with four per cast must reach 4 and then 8.
      EXPECT_THAT(HeardSounds(), Contains(kind.sound).Times(cast * kind.sounds));
      EXPECT_THAT(FindAll<BossBullet>(), IsEmpty());
      EXPECT_EQ(OnField("keg_blast"), 0);
    }
    Kill(*boss);
  }
}

TEST_F(MiniBossTest, ItCastsOnceAtEachMarkAndAMarkPassedDuringACastWaitsForTheNextHit) {
  MeetMiniBoss("1012");
  EXPECT_FALSE(CastsAt(81));
  EXPECT_TRUE(FindFirst<HealthBar>());
  HitTo(80);
  session.Frame();
  // This mark is passed while the first cast is running. It is not lost, and the next hit, which
  // does no damage, sets it off.
  HitTo(50);
  FinishCast();
  Play("wait 1.5");
  EXPECT_THAT(Losses(), Each(kSkillDamage));
  EXPECT_TRUE(CastsAt(50));
  EXPECT_FALSE(CastsAt(21));
  EXPECT_TRUE(CastsAt(20));
  EXPECT_FALSE(CastsAt(1));

  MeetMiniBoss("1012");
  // One hit past all three marks gives a single cast, and the marks above are spent with it.
  EXPECT_TRUE(CastsAt(15));
  EXPECT_FALSE(CastsAt(14));
}

TEST_F(MiniBossTest, ItFightsOnWhenItsSkillKillsItsTarget) {
  MeetMiniBoss("1015");
  const Ref<PlantController> victim = boss->Target();
  // Half a percent of a million is 5000 health, less than the 10000 that the skill takes.
  victim->GetPlantData()->stats.SetPercentHp(0.5f);
  CastsAt(80);
  EXPECT_FALSE(victim->IsLive());
  EXPECT_TRUE(session.WaitUntil([&] { return boss->IsInState(EnemyStateID::Attack); }, 5));
}

TEST_F(MiniBossTest, OneThatDiedStunnedInMidCastComesBackFromThePoolAsNew) {
  MeetMiniBoss("1012");
  const Ref<BossController> first = boss;
  HitTo(20);
  session.Frame();
  // The stun, the unfinished cast and the aura are all still active when it dies, and none may
  // carry over to the next use.
  boss->Stun(10);
  Pools().Spawn(Template("battle/combat/aura"), boss);
  Kill(*boss);
  session.Frame();
  EXPECT_FALSE(boss->IsActive());

  MeetMiniBoss("1012");
  // The pool must return the same object, or the checks below would prove nothing about reuse.
  ASSERT_EQ(boss, first);
  EXPECT_TRUE(boss->Get<Collider>()->Enabled());
  EXPECT_FALSE(boss->IsUseSkill());
  EXPECT_EQ(OnField("aura"), 0);
  EXPECT_TRUE(CastsAt(80));
  EXPECT_THAT(Losses(), Each(kSkillDamage));
}

}  // namespace
}  // namespace qm
