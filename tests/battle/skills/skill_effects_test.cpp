/*
 * Checks what each skill does to enemies and plants once it goes off. Enemies come from Target, a
 * use is made with CastAt or TapSkill, and Lost gives the health an enemy has lost in total, so a
 * second use adds to the first. The caster's attack counts as 100 here: a multiple of 4 means 400,
 * within kSpread for the random term. Values in numbers are set before EnterWith, while fields of
 * record may still change between uses.
 */
#include "battle/skills/aimed_skills.h"
#include "battle/skills/bouncing_shot.h"
#include "battle/skills/support_skills.h"
#include "tests/battle/skills/skill_fixture.h"

namespace qm {
namespace {

using SkillEffectsTest = SkillTest;
using testing::FloatNear;
using testing::UnorderedElementsAre;

TEST_F(SkillEffectsTest, LightningStrikesTheNearestAndLeapsAtHalfStrengthAsFarAsRarityAllows) {
  numbers->singleDmg = 4;
  EnterWith("2001");
  // The second and third enemies are both 1.5 from the first. The far one is 3.2 from the first
  // but only 1.7 from the second, so it would be struck if bolts leapt on from enemy to enemy.
  const auto first = Target({4, -2}), second = Target({5.5f, -2}), third = Target({4, -3.5f}), far = Target({7.2f, -2});
  record->rarity = 1;
  CastAt({4.2f, -2});
  EXPECT_NEAR(Lost(first), 400, kSpread);
  EXPECT_NEAR(Lost(second), 200, kSpread);
  EXPECT_EQ(Lost(third), 0) << "the struck enemy used up one of the two bolts";

  // More rarity means more bolts, so the third enemy, left out before, now gets its half of 400.
  record->rarity = 5;
  Play("wait 2");
  CastAt({4.1f, -2});
  EXPECT_NEAR(Lost(third), 200, kSpread);
  EXPECT_EQ(Lost(far), 0);
  EXPECT_FALSE(FindFirst<Bullet>());
  EXPECT_FALSE(FindFirst<BounceAoeController>());
}

TEST_F(SkillEffectsTest, AMissOrAKillSendsNoBolts) {
  numbers->singleDmg = 200;
  EnterWith("2001");
  // A SpawnRef turns false once its enemy has gone back to the pool, where a plain Ref could still
  // point to the object.
  const SpawnRef<EnemyController> victim = Target({4, -2});
  const auto bystander = Target({6, -2});
  // 2.5 short of the enemy, so nothing is struck, but the mana is spent.
  CastAt({1.5f, -2});
  EXPECT_EQ(Lost(victim.Lock()), 0);
  EXPECT_EQ(Mana(), 70);
  Play("wait 2");
  CastAt({4, -2});
  EXPECT_FALSE(victim);
  EXPECT_EQ(Lost(bystander), 0);
}

TEST_F(SkillEffectsTest, ABoltDoesNotStrikeTheNextUseOfItsEnemy) {
  numbers->singleDmg = 4;
  EnterWith("2001");
  Target({4, -2});
  const auto doomed = Target({6.5f, -2});
  TapSkill();
  DragThrough({{4, -2}});
  // The bolt has to be on its way before its enemy dies, or there would be nothing to strike the
  // wrong one.
  ASSERT_TRUE(session.WaitUntil([] { return static_cast<bool>(FindFirst<BounceFxController>()); }, 2));
  Kill(*doomed);
  Play("wait 0.05");
  // Makes sure that the pool has handed out the same object again; with another one the check
  // below would prove nothing.
  ASSERT_EQ(Target({6.5f, -2}), doomed);
  Play("wait 1");
  EXPECT_EQ(Lost(doomed), 0);
}

TEST_F(SkillEffectsTest, TheStunHitsForAWholeMultipleAndStunsAllThatItReaches) {
  numbers->stunDmg = 1.9f;
  numbers->stunSkilltime = 2;
  EnterWith("1001");
  const auto first = Target({4, -2}), second = Target({5.5f, -2});
  CastAt({4, -2});
  // 1.9 is cut to 1, hence 100 for the enemy struck and half of that for its neighbour. The stun
  // itself is not halved.
  EXPECT_NEAR(Lost(first), 100, kSpread);
  EXPECT_NEAR(Lost(second), 50, kSpread);
  EXPECT_TRUE(first->IsInState(EnemyStateID::Stun));
  EXPECT_TRUE(second->IsInState(EnemyStateID::Stun));
  Play("wait 1.6");
  EXPECT_FALSE(second->IsInState(EnemyStateID::Stun));
}

TEST_F(SkillEffectsTest, ABurstHurtsOneEnemyEachTime) {
  numbers->aoeDmg = 1.5f;
  EnterWith("2002");
  const auto first = Target({4, -2}), second = Target({4.5f, -2});
  CastAt({3, -2});
  // Either of the two may be the one hurt, so the order is left open. The multiple of 1.5 is not
  // cut to a whole number here, unlike that of the stun.
  EXPECT_THAT((std::array{Lost(first), Lost(second)}), UnorderedElementsAre(FloatNear(150, kSpread), 0));
  Play("wait 2");
  CastAt({3, -2});
  // Two hits carry two random terms, hence the doubled tolerance.
  EXPECT_NEAR(Lost(first) + Lost(second), 300, 2 * kSpread);
}

TEST_F(SkillEffectsTest, TheSlowTakesFortyPercentAndItsAutomaticUsePaysTwice) {
  // For this skill manaRegen is the multiple of the attack, 1.5 * 100 = 150, and manaRegentime is
  // how long the slow lasts.
  numbers->manaRegen = 1.5f;
  numbers->manaRegentime = 4;
  EnterWith("1002");
  const auto enemy = Target({8, -2});
  CastAt({8, -2});
  EXPECT_NEAR(Lost(enemy), 150, kSpread);
  EXPECT_TRUE(enemy->GetNode().FindChild("impact_00"));

  // Set after the slow has begun and still reduced by it: 1 * 0.6 * 1.5 s = 0.9.
  enemy->GetEnemyData().stats.moveSpeed = 1;
  const Vec3 before = enemy->Position();
  Play("wait 1.5");
  EXPECT_NEAR(glm::distance(before, enemy->Position()), 0.9, 0.03);
  EXPECT_FALSE(enemy->GetNode().FindChild("impact_00")) << "the frost stays for half of the slow";

  SkillButton().GetSkill().As<FarmSlowSkill>()->AutoInvokeSkill(before);
  // The first use left 70, and the automatic one takes 30 twice.
  EXPECT_EQ(Mana(), 10);
}

TEST_F(SkillEffectsTest, TheDefenceSkillPushesNearEnemiesAndWearsOff) {
  numbers->virtualdefIncrease = 200;
  numbers->virtualdefTime = numbers->kbRange = 2;
  EnterWith("3001");
  const Vec2 feet = Caster().Position();
  // The two stand just inside and just outside the reach of 5. The near one is pushed by kbRange,
  // 4.9 + 2 = 6.9.
  const auto near = Target(feet + Vec2(4.9f, 0)), far = Target(feet + Vec2(5.1f, 0));
  for (const auto& enemy : {near, far}) Battle().AddEnemyToInSightList(enemy);
  const float defence = Caster().GetDefense();
  TapSkill();
  Play("wait 0.6\nexpect #defence_aura");
  // An increase of 200 percent comes on top of the defence, which makes it three times as much.
  EXPECT_NEAR(Caster().GetDefense(), 3 * defence, 1);
  EXPECT_NEAR(near->Position().x, feet.x + 6.9f, 0.05);
  EXPECT_NEAR(far->Position().x, feet.x + 5.1f, 0.05);
  Play("wait 1.5\nexpect-not #defence_aura");
  EXPECT_FLOAT_EQ(Caster().GetDefense(), defence);
}

TEST_F(SkillEffectsTest, TheHealthSkillRaisesTheMaximumForAWhile) {
  numbers->virtualhpIncrease = 12.9f;
  numbers->virtualhpTime = 2;
  EnterWith("3002");
  const int maximum = record->stats.maxiumHP;
  TapSkill();
  Play("expect #health_aura");
  // 12.9 counts as 12 percent, and whole-number division drops any remainder.
  EXPECT_EQ(record->stats.maxiumHP, maximum + maximum * 12 / 100);
  Play("wait 2\nexpect-not #health_aura");
  EXPECT_EQ(record->stats.maxiumHP, maximum);
}

class HealingTest : public SkillTest {
 protected:
  /// Leaves the caster at 40 percent and the last plant at 25.
  void EnterHurt(std::string skillId) {
    numbers->teamHealing = 10;
    numbers->singleHealing = 30;
    EnterWith(std::move(skillId));
    // After EnterWith, because only then is there a record and a field of plants to hurt.
    record->stats.SetPercentHp(40);
    Weakest().GetPlantData()->stats.SetPercentHp(25);
  }
  // The last plant by position. It is the weakest only as long as its health has not been raised
  // above the others'.
  static PlantController& Weakest() { return *Battle().GetPlants().back(); }
  std::pair<float, float> Healths() const {
    return {record->stats.PercentHp(), Weakest().GetPlantData()->stats.PercentHp()};
  }
};

TEST_F(HealingTest, AllAreHealedUnlessTheHealerIsDead) {
  EnterHurt("4001");
  TapSkill();
  EXPECT_EQ(Healths(), std::pair(50.f, 35.f));
  Kill(Caster());
  SkillButton().GetSkill()->OnInvokeSkill();
  EXPECT_EQ(Healths().second, 35);
  // The dead healer heals nobody, but the direct call still takes its 30.
  EXPECT_EQ(Mana(), 40);
}

TEST_F(HealingTest, TheWeakestIsHealedOrWhoeverIsNamed) {
  EnterHurt("4002");
  TapSkill();
  EXPECT_EQ(Healths(), std::pair(40.f, 55.f));
  // The caster at 40 is now worse off than the last plant at 55, yet the named one is healed.
  SkillButton().GetSkill().As<SupportSingleHealController>()->AutoUseSkill(Weakest());
  EXPECT_EQ(Healths(), std::pair(40.f, 85.f));
  EXPECT_EQ(Mana(), 40);

  // Of two that are equally hurt, the one in the earlier box.
  ASSERT_GE(Battle().GetPlants().size(), 3);
  PlantData& earlier = *Battle().GetPlants()[1]->GetPlantData();
  earlier.stats.SetPercentHp(25);
  Weakest().GetPlantData()->stats.SetPercentHp(25);
  // Lets the cooldown of the last use pass, since a tap, unlike AutoUseSkill, is refused during
  // it.
  Play("wait 3.1");
  TapSkill();
  EXPECT_EQ(earlier.stats.PercentHp(), 55);
  EXPECT_EQ(Healths().second, 25);
}

TEST_F(SkillEffectsTest, TheManaFlowIsOnlyAnnounced) {
  struct Listener final : Object, IMessageHandle {
    void Handle(const Message& message) override { heard = {message.Get<float>(1), message.Get<float>(2)}; }
    Vec2 heard{0};
  } listener;
  numbers->manaRegen = 20;
  numbers->manaRegentime = 4;
  EnterWith("mana_flow");
  Bus().AddSubcriber(ObserverMessageType::OnUseSkill_FarmRegenMana, listener);
  TapSkill();
  Play("wait 1");
  EXPECT_EQ(listener.heard, Vec2(20, 4));
  // Only the cost is gone. The skill adds no mana itself but sends amount and duration as the
  // message's arguments 1 and 2.
  EXPECT_EQ(Mana(), 70);
}

}  // namespace
}  // namespace qm
