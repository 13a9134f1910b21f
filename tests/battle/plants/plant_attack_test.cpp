/*
 * Checks how a plant fights: its arrival, the rhythm of its shots, bullets in flight, life
 * stealing, skills run through the attack, and the share that defence takes. A test makes stats
 * with Record, gets a plant from Place while it is still hidden or from Grow once it acts, and
 * lets time pass with Run. Shots end in a Scarecrow, which notes the raw damage and its flags but
 * reports 10 less to the callbacks. Stolen life and tracked damage therefore follow from the
 * reduced number, not from the one in its list.
 */
#include "battle/combat/damage_rules.h"
#include "battle/plants/character_bullet.h"
#include "battle/plants/plant_rules.h"
#include "engine/skeleton/skeleton.h"
#include "tests/battle/plants/plant_fixture.h"

namespace qm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using PlantAttackTest = PlantTest;

std::string Animation(const Ref<PlantController>& plant) {
  return std::string(plant->GetNode().FindChild("figure")->Get<Skeleton>()->Current().Name());
}

TEST_F(PlantAttackTest, EverySkinHasATemplateThatShoots) {
  const Ref<Scarecrow> enemy = PlaceEnemy({4, 0});
  const std::vector<Template> skins = Template::AllIn("battle/plants/skins");
  ASSERT_THAT(skins, SizeIs(36));
  for (const Template& skin : skins) {
    const auto plant = skin.Instantiate<PlantController>(scene);
    EXPECT_TRUE(skin.Id().ends_with("/" + plant->Code()));
    plant->SetupData(Record(), 0, true);
  }
  // Time for the hidden second, the arrival and one shot from each skin. A longer run would let
  // the quicker ones shoot again and the count would pass 36.
  Run(2.6);
  EXPECT_THAT(enemy->hits, SizeIs(36));
}

TEST_F(PlantAttackTest, ItAppearsAfterASecondAndThenActsAndRegainsMana) {
  const auto record = Record(50);
  record->stats.manaRegen = 4;
  record->SetMaxMana(10);
  const auto plant = Place(record);
  EXPECT_EQ(record->stats.startHp, 500);
  Run(0.95);
  EXPECT_FALSE(plant->IsActive());
  Run(0.5);
  EXPECT_EQ(Animation(plant), "income");
  EXPECT_EQ(plant->CurrentState(), nullptr);
  EXPECT_EQ(record->CurrentMana(), 10);
  // At 1.45 s the plant is still arriving with 10 mana. By 2.75 s two portions of 4 have come in,
  // 10 + 2 * 4 = 18, so the 10 given to SetMaxMana is no ceiling here.
  Run(1.3);
  EXPECT_EQ(Animation(plant), "idleR");
  EXPECT_EQ(record->CurrentMana(), 18);
}

TEST_F(PlantAttackTest, OnePlacedInASceneRunsOnInitStateAlone) {
  const Ref<Scarecrow> enemy = PlaceEnemy({4, 0});
  const auto plant = Build(R"(<Node from="battle/plants/skins/104_1">
    <PlantController><plantData>{"stats": {"HP": 100, "MaxHP": 500, "ATK": 70, "AS": 1}}</plantData></PlantController>
  </Node>)")
                         .Get<PlantController>();
  // Without SetupData the stats come from the plantData in the markup, and no hidden second comes
  // first, so a hit lands within 1 s.
  plant->InitState();
  Run(1);
  ASSERT_THAT(enemy->hits, SizeIs(1));
  EXPECT_EQ(enemy->hits[0].damage, 70);
}

TEST_F(PlantAttackTest, BothKindsOfHitStealLifeButOnlyAPlainOneIsTracked) {
  const auto record = Record(50);
  record->stats.atkDamage = 101;
  const auto plant = Grow(record);
  const Ref<Scarecrow> enemy = PlaceEnemy({4, 0});
  plant->SetLifeStealValue(100, 50);
  plant->SetCriticalValue(100, 1.5f);
  // The critical shot does 101 * 1.5 = 151.5, cut to 151. The enemy reports 141, and half of that
  // is the 70.5 shown. The damage record stays at 0 because a critical hit is not tracked.
  Run(1);
  EXPECT_EQ(record->MaxDamage(), 0);
  EXPECT_THAT(Texts(), Contains("+70.5"));

  plant->SetCriticalValue(0, 1.5f);
  record->pet = std::make_shared<PetData>();
  record->pet->skill.passive.ignoredef = 100;
  Run(1);
  ASSERT_THAT(enemy->hits, SizeIs(2));
  EXPECT_EQ(enemy->hits[0].damage, 151);
  EXPECT_TRUE(enemy->hits[0].flags.isCritical && !enemy->hits[0].flags.ignoreDef);
  EXPECT_EQ(enemy->hits[1].damage, 101);
  EXPECT_TRUE(!enemy->hits[1].flags.isCritical && enemy->hits[1].flags.ignoreDef);
  // The plain hit of 101 comes back as 91, which is tracked and also restores 45.5.
  EXPECT_EQ(record->MaxDamage(), 91);
  EXPECT_NEAR(Health(plant), 500 + 70.5 + 45.5, 0.01);
}

TEST_F(PlantAttackTest, ABulletThatPassesTwoEnemiesInOneFrameHitsOnlyTheFirst) {
  // The far enemy is both the target and the first one placed, so neither the aim nor the order of
  // creation can explain why the near one is hit.
  const Ref<Scarecrow> far = PlaceEnemy({9, 0}), near = PlaceEnemy({6, 0});
  const auto bullet = Pools().Spawn(Template("battle/plants/bullets/101"), {0, 1, 0})->Get<CharacterBullet>();
  bullet->Setupdata(*far, {.damage = 5, .speed = 1000});
  Step(2);
  EXPECT_THAT(near->hits, SizeIs(1));
  EXPECT_THAT(far->hits, IsEmpty());
  EXPECT_FALSE(bullet->IsActive());
}

TEST_F(PlantAttackTest, ABulletFliesStraightAndIfItMissesGoesBackAtTheEdge) {
  Build(R"(<Node tag="despawn_bullet" x="8"><Collider size="1 20"/></Node>)");
  const Ref<Scarecrow> enemy = PlaceEnemy({5, 0});
  const auto bullet = Pools().Spawn(Template("battle/plants/bullets/101"), {0, 1, 0})->Get<CharacterBullet>();
  // The direction is fixed here, level from (0, 1) to the chest at (5, 1), so lifting the enemy
  // afterwards does not bend the flight. 3.5 units in 0.5 s is 7 a second; after 1.2 s that would
  // be 8.4, beyond the edge at 8.
  bullet->Setupdata(*enemy, {.speed = BulletSpeed(1.09f)});
  enemy->GetNode().SetPosition(Vec2(5, 4));
  Run(0.5);
  EXPECT_NEAR(bullet->Position().x, 3.5, 0.01);
  Run(0.7);
  EXPECT_THAT(enemy->hits, IsEmpty());
  EXPECT_FALSE(bullet->IsActive());
}

TEST_F(PlantAttackTest, TwoHandsTakeTurnsStartingWithTheFirst) {
  const auto plant = Grow(Record(), "103_1");
  // Far enough away that no bullet arrives during the test, which leaves all three to be compared
  // at the end.
  const Ref<Scarecrow> enemy = PlaceEnemy({30, 0});
  std::vector<std::string> animations;
  for (int shot = 0; shot < 3; ++shot) {
    Run(0.5);
    animations.push_back(Animation(plant));
    if (shot == 1) enemy->GetNode().SetPosition(Vec2(-30, 0));
    Run(0.5);
  }
  EXPECT_THAT(animations, ElementsAre("atkR1", "atkR2", "atkL1"));
  const auto bullets = FindAll<CharacterBullet>();
  ASSERT_THAT(bullets, SizeIs(3));
  // Both aim at the same point, so the lower hand's shot climbs more.
  EXPECT_GT(bullets[1]->GetBulletData().direct.y, bullets[0]->GetBulletData().direct.y + 0.2f);
}

TEST_F(PlantAttackTest, ASkillRunsAtTheAttackEventInPlaceOfAShot) {
  const auto plant = Grow();
  int casts = 0;
  // The callback waits for the attack event, which comes between 0.2 and 0.4 s into the animation.
  // With no enemy about, the plant then falls back to idle; with one, it stays in the attack
  // state.
  plant->UseSkill([&] { ++casts; });
  Run(0.2);
  EXPECT_EQ(casts, 0);
  Run(0.2);
  EXPECT_EQ(casts, 1);
  EXPECT_EQ(plant->CurrentState(), &IPlant::GetIdleState());

  PlaceEnemy({30, 0});
  plant->UseSkill([&] { ++casts; });
  Run(0.4);
  EXPECT_EQ(casts, 2);
  EXPECT_THAT(FindAll<CharacterBullet>(), IsEmpty());
  EXPECT_EQ(plant->CurrentState(), &IPlant::GetAttackState());
}

TEST_F(PlantAttackTest, ASkillIsCountedWhenTheBarIsFullHalfASecondLater) {
  const auto plant = Grow();
  plant->ConsumeMana(0);
  Run(0.6);
  EXPECT_EQ(plant->GetPlantData()->consumeManaNum, 0);
  plant->ConsumeMana(30);
  Run(0.6);
  EXPECT_EQ(plant->GetPlantData()->consumeManaNum, 0);
  // 80 - 30 leaves 50, and a cost equal to what is left can still be paid.
  EXPECT_TRUE(plant->CanUseSkill(50));
  EXPECT_FALSE(plant->CanUseSkill(50.1f));
}

TEST_F(PlantAttackTest, DefenceTakesItsShareAndTheDrawsMoveTheRest) {
  struct Case {
    int damage;
    float defence;
    int sign, spread, taken;
  };
  // The rows fit damage * 3000 / (3000 + defence), cut to a whole number, plus sign * spread: 101
  // at 1000 gives 75.75, so 75. The sign is drawn before the spread. A small hit may come out
  // negative, as 2 - 5 = -3 does, and callers have to cope with that.
  for (const Case& hit : {Case{100, 0, 1, 5, 105}, {100, 3000, -1, 5, 45}, {101, 1000, 0, 5, 75}, {2, 0, -1, 5, -3}}) {
    dice.ints = {hit.sign, hit.spread};
    EXPECT_EQ(DamageAfterDefence(hit.damage, hit.defence), hit.taken);
  }
}

}  // namespace
}  // namespace qm
