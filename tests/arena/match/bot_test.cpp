#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "arena/match/bot/pvp_auto_skill_controller.h"
#include "arena/match/pvp_enemy_factory.h"
#include "arena/match/pvp_game_play_controller.h"
#include "arena/match/pvp_plant_controller.h"
#include "arena/match/pvp_plant_factory.h"
#include "battle/hud/plant_box_controller.h"
#include "battle/pets/pet_skill_button_controller.h"
#include "battle/pets/pet_skill_controller.h"
#include "data/pvp_level_data_controller.h"
#include "engine/scene/component_registry.h"
#include "tests/battle/plants/plant_fixture.h"

namespace qm {
namespace {

/// The automatic opponent, noting what it is told before it acts on it.
class HeardOpponent final : public PvpAutoSkillController {
 public:
  void Handle(const Message& message) override {
    heard.push_back(message.type);
    PvpAutoSkillController::Handle(message);
  }
  int Heard(ObserverMessageType type) const { return static_cast<int>(std::ranges::count(heard, type)); }

  std::vector<ObserverMessageType> heard;
};
QM_COMPONENT(HeardOpponent);

/// A match that is set up but never started, on the test's clock: two sides without enemies, and the opponent playing
/// side 2. Nothing sends the clock's messages but the test.
class OpponentTest : public PlantTest {
 protected:
  OpponentTest() {
    Make<PvpLevelDataController>();
    Build(R"(<Node>
               <Node name="plants1"><PvpPlantFactory playerID="1"/></Node>
               <Node name="plants2"><PvpPlantFactory playerID="2"/></Node>
               <Node name="spawner1"><PvpEnemyFactory playerID="1"/></Node>
               <Node name="spawner2"><PvpEnemyFactory playerID="2"/></Node>
               <Node name="side1"><PvpPlayerController playerID="1" pvpPlantFactory="#plants1"
                                                       pvpEnemyFactory="#spawner1"/></Node>
               <Node name="side2"><PvpPlayerController playerID="2" pvpPlantFactory="#plants2"
                                                       pvpEnemyFactory="#spawner2"/></Node>
               <Node name="Match"><PvpGamePlayController enabled="false" player1="#side1" player2="#side2"/></Node>
               <Node name="Opponent"><HeardOpponent player="#side2"/></Node>
             </Node>)");
    PvpLevels().SetPvpBotHardMode(PvpBotHardMode::Normal);
    opponent = FindFirst<HeardOpponent>();
    Step();
  }

  static BotPetSkillRemoteData& Timing() { return PvpGamePlayController::Instance()->BotModeOfMatch().botPetSkillData; }

  /// A plant of side 2 in full health, with a pet of that skill when one is given, and a box that hands its pet
  /// button to the opponent.
  Ref<PlantController> Plant(int petSkillId = 0) {
    auto record = Record();
    record->stats.defense = 0;
    if (petSkillId != 0) {
      record->pet = std::make_shared<PetData>(PetData{.id = "pet", .star = 3, .rarity = 4, .skinId = "202_2"});
      record->pet->skill.active.skillId = petSkillId;
    }
    Node& node = Build(R"(<Node from="battle/plants/plant"><PvpPlantController replaces="PlantController"/></Node>)");
    const auto plant = node.Get<PlantController>();
    plant->SetupData(record, 2, false);
    const Ref<Node> box = Template("battle/hud/plant_box").Instantiate(scene);
    box->SetActive(true);
    box->GetInChildren<PetSkillButtonController>()->SetActive(true);
    box->Get<PlantBoxController>()->SetupData(plant);
    return plant;
  }

  void TellTimeLeft(int seconds) { TellOpponent(Message(ObserverMessageType::AutoPvp_LeftTime, {seconds})); }
  /// The charges that the pet skill of that key has spent.
  int Spent(PetSkillEnum key) const {
    const Ref<PetSkillController> skill = opponent->GetPetSkill(static_cast<int>(key));
    return skill ? 3 - skill->ActiveNum() : -1;
  }

  Ref<HeardOpponent> opponent;
};

/// One frame before an edge, at it, or one after, and whether the rule holds there.
struct Edge {
  int frames;
  bool holds;

  friend void PrintTo(const Edge& edge, std::ostream* out) { *out << edge.frames << " frames"; }
};

template <class Case>
std::string Named(const testing::TestParamInfo<Case>& edge) {
  return fmt::format("After{}Frames", edge.param.frames);
}

// "If less than cooldownTime seconds have passed since the last timed pet skill, nothing happens": with the gap of 2 s
// the next may come at exactly 120 frames of 1/60 s. The attack buff that came first waits out its pet's own 5 s, so
// only the healing debuff can answer.
class TimedPetSkillGap : public OpponentTest, public testing::WithParamInterface<Edge> {};

TEST_P(TimedPetSkillGap, TheNextMayComeOnceTheGapHasPassed) {
  Plant(2102);
  Plant(2104);
  ASSERT_EQ(Timing().cooldownTime, 2);
  Run(5.1);
  TellTimeLeft(79);
  ASSERT_EQ(Spent(PetSkillEnum::BuffAtk_Dps_PetSkill), 1);
  Step(GetParam().frames);
  TellTimeLeft(49);
  EXPECT_EQ(Spent(PetSkillEnum::DebuffHeal_Sp_PetSkill), GetParam().holds ? 1 : 0);
  EXPECT_EQ(Spent(PetSkillEnum::BuffAtk_Dps_PetSkill), 1);
}

INSTANTIATE_TEST_SUITE_P(Edges, TimedPetSkillGap, testing::Values(Edge{119, false}, Edge{120, true}, Edge{121, true}),
                         Named<Edge>);

// A stunned plant's untouchable skill does not wait for the gap, but the timed skills then wait the gap from it.
TEST_F(OpponentTest, TheUntouchableSkillComesWithinTheGapAndStartsItAgain) {
  const Ref<PlantController> stunned = Plant(2304);
  Plant(2102);
  Plant(2104);
  Run(5.1);
  TellTimeLeft(79);
  Step();
  stunned->Stun(1);
  EXPECT_EQ(Spent(PetSkillEnum::Untouchable_Sp_PetSkill), 1);
  Step(119);
  TellTimeLeft(49);
  EXPECT_EQ(Spent(PetSkillEnum::DebuffHeal_Sp_PetSkill), 0);
  Step();
  TellTimeLeft(48);
  EXPECT_EQ(Spent(PetSkillEnum::DebuffHeal_Sp_PetSkill), 1);
}

// Side 2's plant tells of a loss of 5 points "if at most 1 s has passed" since its window began, and a hit "at least
// 1 s" after starts a new one: at exactly 60 frames both hold. A second, smaller hit in the same frame shows which
// window it fell in.
struct WindowEdge {
  int frames;
  bool reported, restarted;

  friend void PrintTo(const WindowEdge& edge, std::ostream* out) { *out << edge.frames << " frames"; }
};

class LossWindow : public OpponentTest, public testing::WithParamInterface<WindowEdge> {};

TEST_P(LossWindow, AHitReportsTheLossWithinTheSecondAndStartsTheNextFromIt) {
  const Ref<PlantController> plant = Plant();
  Step(GetParam().frames);
  Hit(plant, 100);
  ASSERT_FLOAT_EQ(plant->GetPlantData()->stats.PercentHp(), 90);
  const int reportsInTheWindow = opponent->Heard(ObserverMessageType::AutoPvp_TakeDmg_5Per);
  Hit(plant, 20);
  const int reportsAfter = opponent->Heard(ObserverMessageType::AutoPvp_TakeDmg_5Per) - reportsInTheWindow;
  EXPECT_EQ(reportsInTheWindow, GetParam().reported ? 1 : 0);
  EXPECT_EQ(reportsAfter, GetParam().restarted ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Edges, LossWindow,
                         testing::Values(WindowEdge{59, true, false}, WindowEdge{60, true, true},
                                         WindowEdge{61, false, true}),
                         Named<WindowEdge>);

}  // namespace
}  // namespace qm
