/*
 * Checks what happens to a plant's health and to the timed effects on it, from a single hit
 * through shields, buffs, stuns and debuffs to death and revival. Hit queues the draws for no
 * dodge and no random term, so losses can be worked out exactly; a record starts with a maximum of
 * 1000, which makes 1 percent equal 10 health. Timed effects end only as Run advances the scene,
 * and the waits are chosen to fall just before or just after an expected end. What the player sees
 * is checked through the texts and through child nodes being active.
 */
#include "tests/battle/plants/plant_fixture.h"

namespace qm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using PlantHealthTest = PlantTest;

TEST_F(PlantHealthTest, AHitShowsItsNumberBrieflyAndTheBarForThreeSeconds) {
  const auto record = Record();
  record->stats.defense = 3000;
  const auto plant = Grow(record);
  Hit(plant, 200);
  // Defence of 3000 halves the 200, so 100 health is lost and shown, while TakenDamage records the
  // full 200 from before the defence.
  EXPECT_FLOAT_EQ(Health(plant), 900);
  EXPECT_EQ(record->TakenDamage(), 200);
  EXPECT_THAT(Texts(), ElementsAre("-100"));
  Run(2.9);
  EXPECT_THAT(Texts(), IsEmpty());
  EXPECT_TRUE(Shows(plant, "healthBar"));
  Run(0.2);
  EXPECT_FALSE(Shows(plant, "healthBar"));
}

TEST_F(PlantHealthTest, AShieldAndADodgeLeaveNoTrace) {
  const auto plant = Grow();
  plant->CreateShield(1);
  Hit(plant, 100);
  EXPECT_THAT(Texts(), IsEmpty());
  // Outlasts the shield of 1 s, so that the next hit meets only the dodge.
  Run(1.1);
  plant->SetEvasionRate(100);
  Hit(plant, 100);
  EXPECT_THAT(Texts(), ElementsAre("Dodge!"));
  Run(0.2);
  EXPECT_NEAR(plant->Position().x, -0.15, 0.02);
  Run(0.3);
  EXPECT_EQ(plant->Position().x, 0);
  EXPECT_EQ(Health(plant), 1000);
  // Still -1, the value before any hit: neither the shielded nor the dodged one was recorded.
  EXPECT_EQ(plant->GetPlantData()->TakenDamage(), -1);
}

TEST_F(PlantHealthTest, VirtualHealthIsLostFirst) {
  const auto plant = Grow();
  // 5 percent of 1000 gives 50 virtual health, whose bar stays hidden until a hit. The first 30
  // leaves 20; the second uses up those 20 and takes the other 10 from real health.
  plant->BuffHP(5, 2);
  EXPECT_FALSE(Shows(plant, "virtualHp"));
  Hit(plant, 30);
  EXPECT_EQ(plant->VirtualHp(), 20);
  EXPECT_EQ(Health(plant), 1000);
  EXPECT_TRUE(Shows(plant, "virtualHp"));
  Hit(plant, 30);
  EXPECT_EQ(plant->VirtualHp(), 0);
  EXPECT_FLOAT_EQ(Health(plant), 990);
  Run(2.1);
  EXPECT_FALSE(Shows(plant, "virtualHp"));
}

TEST_F(PlantHealthTest, HealingIsCappedButShowsWhatWasAskedFor) {
  const auto plant = Grow(Record(80));
  plant->OnHealingWithPercent(30);
  EXPECT_EQ(Health(plant), 1000);
  EXPECT_THAT(Texts(), ElementsAre("+300"));
}

TEST_F(PlantHealthTest, AnEffectReplacesItsEarlierRunButThreeIncreasesAddUp) {
  const auto plant = Grow();
  const PlantStats& stats = plant->GetPlantData()->stats;
  plant->BuffAtk(50, 1);
  plant->BuffAtk(12.9f, 3);
  // Each run adds 10 percent of 1000, the fraction of 10.9 being dropped. Three may run at once,
  // so the fourth is refused and the maximum stops at 1300; had the one of 9 s been accepted, the
  // maximum could not be back at 1000 by the end.
  for (const float time : {1.f, 2.f, 3.f, 9.f}) plant->OnIncreaseHpBase(10.9f, time);
  EXPECT_EQ(Health(plant), 1300);
  Run(1.5);
  // The later 12.9 counts as 12 and has replaced the 50. The timer of the replaced run, due at 1
  // s, must not end the new one.
  EXPECT_EQ(plant->GetDamage(), 112);
  EXPECT_EQ(stats.maxiumHP, 1200);
  // The first increase has ended, so there is room for another. It takes 50 percent of the base
  // 1000, not of the current 1200: 1200 + 500 = 1700.
  plant->OnIncreaseHpBase(50, 1);
  EXPECT_EQ(stats.maxiumHP, 1700);
  Run(2);
  EXPECT_EQ(plant->GetDamage(), 100);
  EXPECT_EQ(stats.maxiumHP, 1000);
}

TEST_F(PlantHealthTest, ASecondStunRestartsTheTime) {
  const auto plant = Grow();
  const Ref<Scarecrow> enemy = PlaceEnemy({3, 0});
  plant->Stun(2);
  Run(1);
  plant->Stun(2);
  // 2.9 s after the first stun, which alone would have ended at 2 s. The second lasts until 3 s.
  Run(1.9);
  EXPECT_EQ(plant->CurrentState(), &IPlant::GetStunState());
  EXPECT_THAT(enemy->hits, IsEmpty());
  Run(1);
  EXPECT_EQ(enemy->hits.size(), 1);
  EXPECT_EQ(plant->GetDeBuffFxTransform().ChildCount(), 0);
}

TEST_F(PlantHealthTest, CleansingEndsDebuffsAndWardsOffNewOnes) {
  const auto record = Record();
  record->stats.defense = 200;
  const auto plant = Grow(record);
  plant->DebuffDef(25, 9);
  plant->DebuffHealing(5, 9);
  plant->Stun(9);
  EXPECT_EQ(plant->GetDefense(), 150);
  plant->RemoveDebuffEffect(2);
  plant->DebuffDef(25, 9);
  plant->BuffDef(10, 9);
  // 200 plus 10 percent. If the ward of 2 s had let the new debuff through, 25 percent would be
  // missing from this.
  EXPECT_EQ(plant->GetDefense(), 220);
  EXPECT_FALSE(plant->HasDebuffHealingSkill());
  EXPECT_EQ(plant->CurrentState(), &IPlant::GetIdleState());
}

TEST_F(PlantHealthTest, ADeadPlantIgnoresHitsAndHealing) {
  const auto plant = Grow();
  Hit(plant, 5000);
  EXPECT_TRUE(Shows(plant, "tombstone"));
  EXPECT_FALSE(Shows(plant, "figure"));
  // Lets the number of the deadly hit fade, so that a text found below could come only from the
  // ignored hit or healing.
  Run(1);
  dice.ints = {99, -1, 5};  // Would come out negative, and so revive it.
  plant->TakeDamage(1);
  plant->OnHealingWithPercent(50);
  EXPECT_FALSE(plant->IsLive());
  EXPECT_EQ(plant->CurrentState(), &IPlant::GetDeadState());
  EXPECT_EQ(plant->GetPlantData()->TakenDamage(), 5000);
  EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(PlantHealthTest, StealingFromAHitThatHealedCostsNothing) {
  // 0.1 percent of 1000 is a single point of health, so stealing from -5 without a guard would
  // kill the plant.
  const auto plant = Grow(Record(0.1f));
  plant->SetLifeStealValue(100, 100);
  plant->BloodSucking(-5);
  EXPECT_FLOAT_EQ(Health(plant), 1);
}

TEST_F(PlantHealthTest, NoEffectOutlivesARevival) {
  const auto record = Record();
  record->stats.defense = 200;
  const auto plant = Grow(record);
  plant->BuffAtk(50, 99);
  plant->BuffAS(50, 99);
  plant->DebuffDef(50, 99);
  plant->OnIncreaseHpBase(50, 99);
  plant->OnIncreaseDefense(20, 99);
  // Does not keep the 5000 below from killing, as the dead state shows.
  plant->Untouchable(99);
  plant->Stun(99);
  Hit(plant, 5000);
  EXPECT_EQ(plant->CurrentState(), &IPlant::GetDeadState());
  // Given to a dead plant, this must not show up after the revival either, where defence is 200
  // again.
  plant->BuffDef(50, 99);
  plant->OnUseRevival();

  EXPECT_EQ(plant->GetDamage(), 100);
  EXPECT_EQ(plant->GetAttackSpeed(), 1);
  EXPECT_EQ(plant->GetDefense(), 200);
  EXPECT_EQ(Health(plant), 1000);
  EXPECT_FALSE(plant->IsUntouchable());
  EXPECT_EQ(plant->GetDeBuffFxTransform().ChildCount(), 0);
  const Ref<Scarecrow> enemy = PlaceEnemy({3, 0});
  Run(1);
  EXPECT_EQ(enemy->hits.size(), 1);
}

TEST_F(PlantHealthTest, HealthRegeneratesWhileHiddenNotWhilePausedAndNoFasterAfterARevival) {
  const auto plant = Place(Record(50));
  plant->SetHpRegen(2);
  EXPECT_THAT(Texts(), Contains("+20"));
  Run(2.5);
  // One portion of 20 comes at once and two more at 1 s and 2 s: 500 + 3 * 20. The first second is
  // spent hidden and counts as well.
  EXPECT_FLOAT_EQ(Health(plant), 560);
  Time::SetScale(0);
  Run(2);
  EXPECT_FLOAT_EQ(Health(plant), 560);
  Time::SetScale(1);

  Hit(plant, 5000);
  plant->OnUseRevival();
  Hit(plant, 500);
  // The revival fills health to 1000 and the hit leaves 500, so three portions give 560. A second
  // timer left over from before the death would bring about twice as much.
  Run(3.2);
  EXPECT_FLOAT_EQ(Health(plant), 560);
}

}  // namespace
}  // namespace qm
