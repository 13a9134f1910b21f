/*
 * Tests what bosses have in common: their templates, health bar, minions, stuns, death and
 * ordinary shots. Most tests use Meet, which gives the boss 1000 health and harmless attacks, and
 * then drive it with exact hits. The last one leaves both sides their real strength and plays the
 * battle to its end.
 */
#include "battle/bosses/boss_bullet.h"
#include "battle/enemies/enemy_bullet.h"
#include "engine/ui/canvas.h"
#include "tests/battle/bosses/boss_test.h"

namespace qm {
namespace {

using namespace testing;

TEST_F(BossTest, EveryBossAndMiniBossOfTheMonsterTableHasItsTemplate) {
  EnterEmptyField();
  const auto idOf = [](const Template& source) { return source.Prototype().Get<EnemyController>()->EnemyId(); };
  const std::vector<Template> bosses = Template::AllIn("battle/bosses/roster");
  for (const int chapter : {1000, 2000, 3000, 4000}) {
    // Ids are the chapter plus the kind, such as 1000 + 18 = 1018. An exact count also fails when
    // two templates share an id.
    for (const int kind : {18, 19, 20}) EXPECT_EQ(std::ranges::count(bosses, chapter + kind, idOf), 1);
    for (const int kind : {11, 12, 13, 14, 15}) {
      const Ref<EnemyController> enemy = Place(std::to_string(chapter + kind), kBossPlace);
      EXPECT_TRUE(enemy->IsMiniBoss());
      EXPECT_EQ(enemy->GetEnemyData().monsterId, chapter + kind);
    }
  }
}

TEST_F(BossTest, TheBarEmptiesInTwoHalvesAndTheFatalHitIsShownButNotTracked) {
  Meet(kKingClownLevel);
  Play("expect-not #waveBar");
  // The text still shows the maximum of the level data, although the fixture has already set the
  // boss to 1000. It changes with the next hit.
  Play(fmt::format("expect \"{0}/{0}\"", Levels().GetEnemyData(boss->EnemyId())->stats.maximumHP));
  // The right inset of a half's mask is the width that is empty. No value means that no such mask
  // was found, as for the half that is not being drained.
  const auto emptyWidth = [](std::string_view half) -> std::optional<float> {
    for (const Ref<Mask>& mask : FindAll<Mask>()) {
      if (mask->GetNode().Name() == half) return mask->GetInsets().right;
    }
    return std::nullopt;
  };

  HitTo(50);
  EXPECT_EQ(emptyWidth("upperHalf"), 728);
  EXPECT_EQ(emptyWidth("lowerHalf"), std::nullopt);
  HitTo(12.5f);
  EXPECT_EQ(emptyWidth("upperHalf"), std::nullopt);
  // At 12.5% of all health a quarter of the lower half is left, so three quarters of its 728 are
  // empty: 546.
  EXPECT_EQ(emptyWidth("lowerHalf"), 546);

  std::vector<int> dealt, tracked;
  const auto hit = [&](int damage, HitFlags flags) {
    boss->TakeDamage(
        damage, flags, [&](int done) { dealt.push_back(done); }, [&](int done) { tracked.push_back(done); });
  };
  Stats().defense = 3000;
  hit(100, {.isCritical = true});
  hit(500, {.ignoreDef = true});
  // Defence of 3000 cuts the first hit to about 50 and leaves about 75 health. The second is
  // reported as the full 500, not as the 75 it could still take.
  EXPECT_THAT(dealt, ElementsAre(AllOf(Ge(45), Le(55)), 500));
  EXPECT_THAT(tracked, ElementsAre(dealt[0]));
  Play("expect \"0/1000\"");
}

TEST_F(BossTest, EachHitBelowAMarkBringsOneWaveOfMinions) {
  Meet(kKingClownLevel);
  // The second entry stands for three monsters, so the count of minions goes from 1 to 4.
  boss->GetEnemyData().metaData.waves = {"1001", "1002-1002_1003"};
  const auto minionsAfterHitTo = [&](float percent) {
    HitTo(percent);
    Play("wait 1.2");
    return Enemies().size() - 1;
  };
  EXPECT_EQ(minionsAfterHitTo(80), 0);
  EXPECT_EQ(minionsAfterHitTo(55), 1);
  // Repeating the percentage is a hit of zero damage, which is enough to bring the next wave.
  // After that no wave is left, and the last hit adds nothing.
  EXPECT_EQ(minionsAfterHitTo(55), 4);
  EXPECT_EQ(minionsAfterHitTo(10), 4);
}

TEST_F(BossTest, AStunPutsAnAnnouncedSkillOffAndACastDuringAStunIsLost) {
  Meet(kKingClownLevel);
  HitTo(80);
  Poke();
  Play("wait 0.3");
  // The stun arrives after the announcement and before the shot. The bomb still comes, once, when
  // the boss has recovered.
  boss->Stun(1);
  Poke();
  EXPECT_THAT(FinishCast(), ElementsAre("run", "atk"));
  EXPECT_EQ(OnField("bomb"), 1);

  Play("wait 2");
  HitTo(50);
  // Here the stun is there first. The cast runs through its two animations, fires nothing and
  // still uses up the skill.
  boss->Stun(5);
  EXPECT_THAT(Cast(), SizeIs(2));
  EXPECT_THAT(FindAll<BossBullet>(), IsEmpty());
  EXPECT_EQ(Armed(), "");
}

TEST_F(BossTest, ABossThatCastsOutOfRangeWalksOnAfterwards) {
  Meet(kKingClownLevel);
  // Too far to the right to attack. The boss stands idle right after the cast and has to find its
  // way back to walking.
  boss->GetNode().SetPosition(Vec2(9, -1.8f));
  HitTo(80);
  Cast();
  EXPECT_TRUE(boss->IsInState(EnemyStateID::Idle));
  Play("wait 0.6");
  EXPECT_TRUE(boss->IsInState(EnemyStateID::Move));
}

TEST_F(BossTest, ADyingBossStaysDownAndDiesOnce) {
  Meet(kPoseidombieLevel);
  Place("1001", {12, -1.8f, 0});  // Keeps the battle going.
  boss->Stun(0.3f);
  boss->KnockBack(1);
  Kill(*boss);
  // Negative damage would add health, which must not bring a dying boss back. The stun and the
  // knock-back begun before its death must not wake it either.
  boss->TakeDamage(-5, {.ignoreDef = true}, {}, {});
  Play("wait 0.1");
  EXPECT_FALSE(boss->IsLive());
  EXPECT_FALSE(boss->Get<Collider>()->Enabled());
  boss->Stun(0.2f);
  Play("wait 2.3");
  EXPECT_EQ(Animation(), "die");
  EXPECT_TRUE(boss->IsActive());
  // The body is still there 2.4 seconds after death and gone after 2.8.
  Play("wait 0.4");
  EXPECT_FALSE(boss->IsActive());
  EXPECT_THAT(HeardSounds(), Contains("battle/boss_roar").Times(1));
}

// A level with a boss, and the speed that the bullets of that boss must have.
struct OrdinaryShot {
  int level;
  int speed;
};

class BossFightTest : public BossTest, public WithParamInterface<OrdinaryShot> {};

TEST_P(BossFightTest, ItShootsAtItsOwnSpeedAndTheLineupBeatsIt) {
  Start(1, GetParam().level, "veteran");
  Enter();
  boss = FindFirst<BossController>();
  // All three bosses get the same attack rate, so the different bullet speeds are their own.
  Stats().atkSpeed = 0.5f;
  boss->GetNode().SetPosition(kBossPlace);
  ASSERT_TRUE(session.WaitUntil([] { return static_cast<bool>(FindFirst<EnemyBullet>()); }, 10));
  EXPECT_EQ(FindFirst<EnemyBullet>()->GetBulletData().speed, GetParam().speed);
  EXPECT_EQ(FindFirst<EnemyBullet>()->GetBulletData().damage, static_cast<int>(Stats().atkDmg));
  EXPECT_THAT(PlayToResult(), HasSubstr(R"("result":"win")"));
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossFightTest,
                         Values(OrdinaryShot{10, 20}, OrdinaryShot{30, 10}, OrdinaryShot{50, 20}));

}  // namespace
}  // namespace qm
