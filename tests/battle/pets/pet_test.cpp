#include "battle/arena_link.h"
#include "battle/hud/battle_hub_controller.h"
#include "battle/pets/pet_controller.h"
#include "battle/pets/pet_shield.h"
#include "battle/pets/pet_skill_button_controller.h"
#include "battle/pets/test_skill.h"
#include "engine/scene/component_registry.h"
#include "tests/battle/plants/plant_fixture.h"
#include "ui/fx_controller.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// A plant that takes the side it is given.
class SidedPlant final : public PlantController {
 public:
  void SetupData(std::shared_ptr<PlantData> data, int side, bool isRightDirection) override {
    // The side is set before the base set-up, which therefore already runs with it.
    playerID = side;
    PlantController::SetupData(std::move(data), side, isRightDirection);
  }
  // Plants here never pick a target, so what changes comes from the pet skills and from the tests'
  // own hits.
  void UpdateTarget() override {}
};
// PetSkillTest::Plant names this type in markup, so it has to be registered. The other fakes are
// made directly by type and need no entry.
QM_COMPONENT(SidedPlant);

// Being asked for a new target is only recorded in `turned`, which is how the counter skill's
// reach is seen. The empty OnEnable and OnDisable keep the base's own versions from running on an
// enemy that was never set up.
class ArenaEnemy final : public EnemyController {
 public:
  void UpdateTarget() override { turned = true; }
  bool ranged = false, turned = false;

 private:
  void OnEnable() override {}
  void OnDisable() override {}
};

// The lists are returned by value, so a caller can go through its copy while a test or a clear
// changes the side.
struct FakeSide final : ArenaSide {
  std::vector<Ref<PlantController>> GetPlantsList() const override { return plants; }
  std::vector<Ref<EnemyController>> GetEnemyList() const override { return enemies; }
  std::vector<Ref<EnemyController>> GetBrainEnemiesList() const override { return thrown; }
  void ClearBrainEnemiesList() override { thrown.clear(); }

  std::vector<Ref<PlantController>> plants;
  std::vector<Ref<EnemyController>> enemies, thrown;
};

struct FakeArena final : Component, ArenaLink {
  bool IsPlaying() const override { return true; }
  std::string PvpId() const override { return {}; }
  std::vector<std::string> LineupItems() const override { return {}; }
  // Sides are numbered from 1, and at() throws for other numbers. The pointer leads into `sides`
  // and is valid as long as the arena.
  FakeSide* GetPlayer(int playerID) override { return &sides.at(playerID - 1); }
  std::vector<Ref<EnemyController>> GetNearEnemies(const PlantController&, float) override { return {}; }
  // Works only for enemies that are ArenaEnemy, as those made by PetSkillTest::Enemy are.
  bool IsRangedEnemy(const EnemyController& enemy) const override { return enemy.Get<ArenaEnemy>()->ranged; }
  void AddPlantSkill(SkillButtonController&) override { ++botSkills; }
  void AddPetSkill(PetSkillButtonController&) override { ++botPetSkills; }

  std::array<FakeSide, 2> sides;
  int botSkills = 0, botPetSkills = 0;
};

// The part of the skin id after the underscore names the skeleton's skin: "202_2" gives "2". An id
// without that part, such as "202", shows no pet at all.
std::shared_ptr<PetData> Pet(std::string skinId = "202_2", int rarity = 4) {
  return std::make_shared<PetData>(PetData{.id = "pet", .star = 3, .rarity = rarity, .skinId = std::move(skinId)});
}

using PetTest = PlantTest;

TEST_F(PetTest, StandsBesideItsPlantAndShowsItsRarityAfterTwoSeconds) {
  const auto with = [&](std::shared_ptr<PetData> pet) {
    auto record = Record();
    record->pet = std::move(pet);
    return Place(record);
  };
  const auto fine = with(Pet()), common = with(Pet("201_1", 1)), none = with(nullptr), odd = with(Pet("202"));
  // The checks at 1.9 and 2.1 seconds enclose the moment when the rarity appears.
  Run(1.9);
  EXPECT_EQ(fine->GetPet()->GetNode().GetInChildren<Skeleton>()->SkinName(), "2");
  EXPECT_TRUE(Shows(common, "pet/petSkeleton"));
  EXPECT_FALSE(Shows(none, "pet/petSkeleton"));
  EXPECT_FALSE(Shows(odd, "pet/petSkeleton"));
  EXPECT_FALSE(Shows(fine, "pet/petSkeleton/rarity/4"));
  Run(0.2);
  EXPECT_TRUE(Shows(fine, "pet/petSkeleton/rarity/4"));
  // Two of the four plants show a pet, and each of these has a rarity effect. The common one has
  // it too, but with none of its states switched on.
  EXPECT_THAT(FindAll<PetRarityFxController>(), SizeIs(2));
  for (const Node& state : common->GetNode().FindChild("pet/petSkeleton/rarity")->Children()) {
    EXPECT_FALSE(state.IsActive());
  }
}

TEST_F(PetTest, TheLogPutsItsNewestLineFirstForThreeSeconds) {
  const auto log = Template("battle/pets/skill_log").Instantiate<TestSkill>(scene);
  // The arguments are the side, the skill and its numbers. Side 2's line is marked "BOT: ", and
  // whole numbers are printed without decimals, 6.f as "6".
  log->ShowSkill(1, 2192, std::array{2.5f, 6.f});
  log->ShowSkill(2, 2101, std::array{2.f});
  const auto line = [&](int index) { return log->GetNode().Child(index).Get<Text>()->GetText(); };
  EXPECT_EQ(line(0), "BOT: Stun all plant in PVP by 2 ");
  EXPECT_EQ(line(1), " Increase ATK of all the plant by 2.5 in 6 second");
  Run(3.1);
  EXPECT_EQ(log->GetNode().ChildCount(), 0);
}

/// Two sides of two plants each; the second of a side is a support that heals for 20.
class PetSkillTest : public PlantTest {
 protected:
  // `arena` is already built here, because members are initialized before the constructor body.
  // The order of the loops fixes the order of the values that Each returns: side 1 with types 2
  // and 4, then side 2 with the same.
  PetSkillTest() {
    for (const int side : {1, 2}) {
      for (const int classType : {2, 4}) Side(side).plants.push_back(Plant(side, classType));
    }
    Run(1.6);
  }

  Ref<PlantController> Plant(int side, int classType) {
    auto record = Record();
    record->id = fmt::format("plant-{}-{}", side, classType);
    record->classType = classType;
    record->stats.defense = 200;
    record->skill = {.skillId = "4001", .active = std::make_shared<BaseActiveSkillData>()};
    record->skill.active->teamHealing = 20;
    Node& node = Build(R"(<Node from="battle/plants/plant"><SidedPlant replaces="PlantController"/></Node>)");
    // The sides face each other across the middle: side 1 stands at x = -4 and -8, side 2 at 4 and
    // 8.
    node.SetPosition(Vec2(side == 1 ? -classType : classType, 0) * 2.f);
    node.Get<PlantController>()->SetupData(record, side, side == 1);
    return node.Get<PlantController>();
  }

  Ref<ArenaEnemy> Enemy(bool ranged) {
    const auto enemy = Make<ArenaEnemy>();
    enemy->ranged = ranged;
    // The enemy gets no regular set-up, so its life and its side are filled in by hand. It belongs
    // to side 2 unless a test changes that.
    enemy->GetEnemyData().isLive = true;
    enemy->SetPlayerID(2);
    Side(2).enemies.emplace_back(enemy);
    return enemy;
  }

  /// Gives the first plant of that side a pet with `skill` under that id, and a box with an active pet button.
  Ref<PetSkillButtonController> Equip(int skillId, int side = 1) {
    const Ref<PlantController> plant = Side(side).plants.front();
    skill.skillId = skillId;
    // The pet must be in place before Box binds the plant, as a plant without one gets the empty
    // socket. Fill in `skill` before calling too.
    plant->GetPlantData()->pet = Pet();
    plant->GetPlantData()->pet->skill.active = skill;
    return Box(plant);
  }
  /// A box with an active pet button, as the arena's are, bound to the plant.
  Ref<PetSkillButtonController> Box(const Ref<PlantController>& plant) {
    const Ref<Node> box = Template("battle/hud/plant_box").Instantiate(scene);
    const auto button = box->GetInChildren<PetSkillButtonController>();
    box->SetActive(true);
    button->SetActive(true);
    // Both the box and the button are switched on before the plant is bound. Each call builds a
    // new box, so several uses in a row are not held up by an earlier button's cooldown.
    box->Get<PlantBoxController>()->SetupData(plant);
    return button;
  }
  void Use(int skillId, int side = 1) { Press(Equip(skillId, side)); }
  // Goes straight to the handler, past any hit test, so a refused press is refused by the button's
  // own logic.
  static void Press(const Ref<PetSkillButtonController>& button) { button->Get<PressHandler>()->OnPointerDown({}); }

  FakeSide& Side(int id) { return *arena->GetPlayer(id); }
  /// That number of each plant: side 1, then side 2.
  template <class Query>
  std::vector<float> Each(Query query) {
    std::vector<float> values;
    for (const FakeSide& side : arena->sides) {
      for (const auto& plant : side.plants) values.push_back(static_cast<float>(std::invoke(query, *plant)));
    }
    return values;
  }
  static auto Named(std::string_view effect) {
    // Effects are matched by the start of their node's name, so "debuff" counts all effects whose
    // names begin that way.
    return std::ranges::count_if(FindAll<FxController>(),
                                 [&](const auto& fx) { return fx->GetNode().Name().starts_with(effect); });
  }

  Ref<FakeArena> arena = Make<FakeArena>();
  ActivePetSkillData skill;
};

TEST_F(PetSkillTest, TheButtonSpendsAChargeAtMostEveryFiveSeconds) {
  const auto button = Equip(2102);
  const auto charges = [&] { return button->GetNode().FindChild("charges")->Get<Text>()->GetText(); };
  EXPECT_EQ(charges(), "3/3");
  Press(button);
  Run(4);
  // Only 4 seconds after the first use, this press is refused and the count stays at 2.
  Press(button);
  EXPECT_EQ(charges(), "2/3");
  EXPECT_FALSE(Shows(button, "ready"));
  EXPECT_FALSE(button->GetSkill()->CanActive());
  Run(1.1);
  EXPECT_TRUE(Shows(button, "ready"));
  EXPECT_TRUE(button->GetSkill()->CanActive());
  // Three presses meet two charges: 2 to 1, 1 to 0, and the last one finds nothing. Together with
  // the first press this makes the three uses counted below.
  for (int i = 0; i < 3; ++i) {
    Press(button);
    Run(5.1);
  }
  EXPECT_EQ(charges(), "<color=#FF5757>0</color>/3");
  EXPECT_TRUE(Shows(button, "petCover"));
  EXPECT_FALSE(Shows(button, "ready"));
  EXPECT_EQ(Side(1).plants.front()->GetUsedSkillNum(), 3);
}

// "More than 5 s" since the last use: not at exactly 300 frames of 1/60 s, but at the next.
TEST_F(PetSkillTest, TheCooldownIsOverOneFrameAfterItsFifthSecond) {
  const auto button = Equip(2102);
  Press(button);
  // The steps add up to 299, 300 and 301 frames since the press.
  for (const auto [frames, over] : {std::pair{299, false}, {1, false}, {1, true}}) {
    Step(frames);
    EXPECT_EQ(button->GetSkill()->IsCooldownTimeout(), over) << Time::SinceSceneStart();
  }
}

TEST_F(PetSkillTest, ADeadPlantsPetAndAnUnknownSkillAreRefused) {
  const PlantController& plant = *Side(1).plants.front();
  // Neither id leads to a skill, so these presses must not count as uses.
  for (const int unknown : {0, 2201}) Use(unknown);
  const auto button = Equip(2102);
  // The plant dies after its box was bound, so the button has to notice the death later, cover
  // itself and refuse the press.
  Hit(Side(1).plants.front(), 100'000);
  Press(button);
  EXPECT_TRUE(Shows(button, "skillCover"));
  EXPECT_EQ(plant.GetUsedSkillNum(), 0);
}

TEST_F(PetSkillTest, APlantWithoutAPetShowsTheEmptySocketAlone) {
  // The second plant of the side was never given a pet. Its box stays visible with the empty
  // slot's picture, and a press on it must do nothing.
  const auto empty = Box(Side(1).plants.back());
  EXPECT_TRUE(empty->GetNode().IsActive());
  EXPECT_EQ(empty->GetNode().FindChild("frame")->Get<Image>()->GetPicture().Id(), "ui/slot_pet");
  for (const char* part : {"charges", "pet", "petSkillIcon", "ready"}) EXPECT_FALSE(Shows(empty, part)) << part;
  Press(empty);
  EXPECT_FALSE(empty->CanActiveSkill());
}

TEST_F(PetSkillTest, OnlyTheSecondSidesButtonsGoToTheAutomaticOpponent) {
  Equip(2102, 1);
  EXPECT_EQ(arena->botSkills + arena->botPetSkills, 0);
  Equip(2102, 2);
  // Binding one box of side 2 hands over two buttons, the plant's own skill and the pet's. The box
  // of side 1 handed over neither.
  EXPECT_EQ(std::pair(arena->botSkills, arena->botPetSkills), std::pair(1, 1));
}

TEST_F(PetSkillTest, BuffsReachTheOwnSideForTheirOwnTimes) {
  // One record carries all four buffs, each a second longer than the one before, and the skill's
  // id decides which of them a use applies.
  skill.atkbuff = 10, skill.asbuff = 50, skill.defbuff = 30, skill.hpbuff = 40;
  skill.atkbufftime = 1, skill.asbufftime = 2, skill.defbufftime = 3, skill.hpbufftime = 4;
  // The first skill is used twice: the attack must rise by 10 percent once, from 100 to 110, and
  // each plant must show one aura, not two.
  for (const int id : {2102, 2102, 2202, 2103, 2203}) Use(id);
  Run(0.5);
  EXPECT_THAT(Each(&PlantController::GetDamage), ElementsAre(110, 110, 100, 100));
  EXPECT_EQ(Named("attack_aura"), 2) << "a renewed buff shows no second aura";
  Run(1);
  EXPECT_EQ(Named("attack_aura"), 0);
  EXPECT_THAT(Each(&PlantController::GetAttackSpeed), ElementsAre(1.5, 1.5, 1, 1));
  // 2.5 seconds have passed, so the speed buff of 2 seconds is over while its aura is still
  // fading. Defense still has its 30 percent: 200 becomes 260.
  Run(1);
  EXPECT_EQ(Named("speed_aura"), 2) << "it lingers for a second";
  EXPECT_THAT(Each(&PlantController::GetDefense), ElementsAre(260, 260, 200, 200));
  Run(1);
  EXPECT_THAT(Each(&PlantController::VirtualHp), ElementsAre(400, 400, 0, 0));
  // At 4.5 seconds even the longest buff has ended, and no effect may be left behind.
  Run(1);
  EXPECT_THAT(FindAll<FxController>(), SizeIs(0));
}

TEST_F(PetSkillTest, DebuffsReachTheOtherSideUntilItWardsThemOff) {
  skill.defdebuff = 25, skill.hpdebuff = -5;
  skill.defdebufftime = skill.hpdebufftime = skill.pvpstun = skill.untouch = 5;
  const auto isStunned = [](const PlantController& plant) { return plant.CurrentState() == &IPlant::GetStunState(); };
  for (const int id : {2204, 2104, 2101}) Use(id);
  // Defense loses a quarter, 200 to 150, on the other side only.
  EXPECT_THAT(Each(&PlantController::GetDefense), ElementsAre(200, 200, 150, 150));
  // Each plant's record heals for 20, but only the support of side 2 drops to 15. Its neighbour of
  // another class is left alone.
  EXPECT_THAT(Each(&PlantController::GetTeamHealingStats), ElementsAre(20, 20, 20, 15));
  EXPECT_THAT(Each(isStunned), ElementsAre(0, 0, 1, 1));
  EXPECT_EQ(Named("debuff"), 3);

  // The user is stunned at this moment, and its pet's skill works nevertheless. It removes the
  // debuffs in force and, while it lasts, turns away the two that follow.
  Use(2304, 2);
  EXPECT_EQ(Named("debuff"), 0);
  for (const int id : {2204, 2101}) Use(id);
  EXPECT_THAT(Each(&PlantController::GetDefense), ElementsAre(200, 200, 200, 200));
  EXPECT_THAT(Each(isStunned), ElementsAre(0, 0, 0, 0));
  Run(5.1);
  EXPECT_THAT(FindAll<FxController>(), SizeIs(0));
}

TEST_F(PetSkillTest, AShieldCoversEachLivePlantAndStopsTheShotsAtIt) {
  skill.shield = 3;
  // The second plant of side 2 dies before the skill is used, so one shield is expected, not two.
  Hit(Side(2).plants.back(), 100'000);
  Use(2303, 2);
  EXPECT_THAT(Each(&PlantController::HasShield), ElementsAre(0, 0, 1, 0));
  ASSERT_THAT(FindAll<PetShield>(), SizeIs(1));
  // Side 2 faces left, so its shield is mirrored.
  EXPECT_EQ(FindFirst<PetShield>()->GetNode().Scale(), Vec2(-1, 1));

  int arrivals = 0;
  const auto shot = pool->Spawn(Template("battle/enemies/bullet"), Vec3(0, 1, 0))->Get<EnemyBullet>();
  // The callback counts arrivals at the plant. The shot has to vanish at the shield without
  // calling it.
  shot->Setupdata(Side(2).plants.front(), 100, 10, [&] { ++arrivals; });
  Run(1);
  EXPECT_EQ(arrivals, 0);
  EXPECT_FALSE(shot->IsActive());
  // 3.1 seconds after the use, the shield of 3 seconds must be gone.
  Run(2.1);
  EXPECT_THAT(FindAll<PetShield>(), SizeIs(0));
}

TEST_F(PetSkillTest, TheCounterTurnsTheRangedAmongTheFirstEnemies) {
  skill.counter = 3;
  std::vector<Ref<ArenaEnemy>> enemies;
  // With a counter of 3 only the first three enemies are considered, and of these only the second
  // is ranged. The last two are ranged as well but come too late in the list, so index 1 alone
  // turns.
  for (const bool ranged : {false, true, false, true, true}) enemies.push_back(Enemy(ranged));
  Use(2301);
  for (size_t i = 0; i < enemies.size(); ++i) EXPECT_EQ(enemies[i]->turned, i == 1) << i;
}

TEST_F(PetSkillTest, ThrownEnemiesAreStrengthenedOnce) {
  skill.brainbuff = 20;
  const auto thrown = Enemy(false), stray = Enemy(false);
  // This enemy is in side 2's list but carries the number of side 1, so the skill must pass it
  // over.
  stray->SetPlayerID(1);
  Side(2).thrown = {thrown, stray};
  for (const auto& enemy : {thrown, stray}) enemy->GetEnemyData().stats.maximumHP = 100;
  Use(2302);
  // A second use must not add to the first: 100 becomes 120 and stays there, neither 140 nor 144.
  Use(2302);
  EXPECT_FLOAT_EQ(thrown->GetEnemyData().stats.maximumHP, 120);
  EXPECT_FLOAT_EQ(stray->GetEnemyData().stats.maximumHP, 100);
  Run(1.1);
  EXPECT_THAT(FindAll<FxController>(), SizeIs(0));
}

}  // namespace
}  // namespace qm
