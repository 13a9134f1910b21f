/*
 * Tests a boss with three skills: waves that stun, a burst that hits all plants, and a buff that
 * heals and hardens him. SetUp enters his level and empties the buff, so that casting it does not
 * move his health away from the marks under test. The tests then hit him down to a mark, cast what
 * it arms or wait for random draws, and check health, losses and leftover effects.
 */
#include "engine/scene/node_builder.h"
#include "tests/battle/bosses/boss_test.h"

namespace qm {
namespace {

using namespace testing;

constexpr char kWave[] = "skill1", kBurst[] = "skill2", kBuff[] = "skill3";

class PoseidombieTest : public BossTest {
 protected:
  void SetUp() override {
    Meet(kPoseidombieLevel);
    // Some tests run through many seconds of waiting, which fewer frames make cheaper.
    session.SetFrameRate(20);
    boss->GetEnemyData().metaData.skill.skillBuff = {};
  }
};

TEST_F(PoseidombieTest, EachMarkArmsItsSkillOnce) {
  // Each pair is a health percentage and the skill that a hit down to it must arm. Empty entries
  // lie between marks or just above one, as 81 and 11 do.
  const std::pair<float, std::string> steps[] = {{81, ""},    {80, kWave}, {70, ""}, {59, kBuff}, {50, kWave},
                                                 {40, kBuff}, {20, ""},    {11, ""}, {10, kBuff}, {5, ""}};
  for (const auto& [percent, skill] : steps) {
    HitTo(percent);
    EXPECT_EQ(Armed(), skill) << percent;
    // Uses the skill up, so that the next step sees only what its own hit arms.
    if (!skill.empty()) Cast();
  }
}

TEST_F(PoseidombieTest, ThreeWavesEachHurtAndStunEveryPlantAndLeaveTheField) {
  HitTo(80);
  EXPECT_THAT(Cast(), ElementsAre("preskill1", kWave, "preskill1", kWave, "preskill1", kWave));
  Play("wait 0.9");
  EXPECT_THAT(plants, Each(Truly(IsStunned)));
  EXPECT_THAT(Losses(), Each(3 * kControlDamage));
  Play("wait 1.5");
  EXPECT_EQ(OnField("wave"), 0);
}

TEST_F(PoseidombieTest, TheBuffHealsAndHardensHimEachTimeAndLeavesHimOnTheField) {
  boss->GetEnemyData().metaData.skill.skillBuff = {.hpPercent = 10, .defPercent = 50};
  Stats().defense = 100;
  HitTo(55);
  Cast();
  // The hit leaves 550, and the buff adds 10% of the maximum of 1000.
  EXPECT_EQ(Stats().currentHP, 650);
  // The text on the bar keeps the value of the last hit and does not follow the healing.
  Play("expect \"550/1000\"");
  EXPECT_EQ(OnField("whirlpool"), 1);
  Play("wait 7.1");
  EXPECT_EQ(OnField("whirlpool"), 0);

  HitTo(40);
  Cast();
  EXPECT_EQ(Stats().currentHP, 500);
  // Each buff raises the defence by half of what it is at that moment: 100, 150, 225.
  EXPECT_EQ(Stats().defense, 225);
  EXPECT_TRUE(boss->IsActive());

  boss->GetEnemyData().metaData.skill.skillBuff.hpPercent = 95;
  HitTo(10);
  Cast();
  // 100 health plus 950 from the buff would be 1050.
  EXPECT_EQ(Stats().currentHP, kBossHealth) << "never above his maximum";
}

TEST_F(PoseidombieTest, ABuffOnHisOwnNodeLeavesHimOnTheFieldToo) {
  constexpr std::string_view kMarkup = R"(<Node from="battle/bosses/poseidombie">
    <Boss3Skill3Controller impactFx="battle/bosses/fx/whirlpool"/>
  </Node>)";
  // Here the skill sits on the same node as the boss, so a skill that switched off its own node
  // when done would take him along.
  Node& node = NodeBuilder::BuildUnder(boss->GetNode().Root(), ExpandBlueprint(ParseMarkup(kMarkup, "markup")));
  const Ref<BossSkillController> buff = node.Get<BossSkillController>();
  buff->SetBoss(node.Get<BossController>());
  buff->InvokeSkill(nullptr);
  EXPECT_TRUE(node.IsActive());
}

TEST_F(PoseidombieTest, TheBurstHitsEveryPlantOnceWithTheControlDamage) {
  HitTo(10);
  // Each round casts what is armed and waits for the next draw, until the burst comes up or 20
  // draws have passed.
  for (int draws = 0; draws < 20 && Armed() != kBurst; ++draws) EXPECT_NEAR(SecondsToDraw(), 10, 0.2);
  // Discards the damage of the casts made while waiting for the burst.
  Losses();
  EXPECT_THAT(Cast(), ElementsAre("preskill2", kBurst));
  Play("wait 1.2");
  EXPECT_THAT(Losses(), Each(kControlDamage));
  EXPECT_EQ(OnField("geyser"), 0);
}

TEST_F(PoseidombieTest, AtHalfHealthHeDrawsFromAllSkillsButTheBuffOnlyThreeTimes) {
  HitTo(50);
  // A frame lasts a quarter of a second here, which the tolerance of 0.3 below has to cover.
  session.SetFrameRate(4);
  std::vector<std::string> drawn;
  for (int draws = 0; draws < 25; ++draws) {
    EXPECT_NEAR(SecondsToDraw(), 20, 0.3);
    drawn.push_back(Armed());
  }
  EXPECT_THAT(drawn, AllOf(Contains(kWave), Contains(kBurst), Contains(kBuff).Times(3)));
}

TEST_F(PoseidombieTest, AHitPastSeveralMarksSkipsThemAndStartsNoDraws) {
  HitTo(15);
  Poke();
  // Longer than the 20 seconds that a draw takes at half health, so a draw started by a skipped
  // mark would show.
  Play("wait 21");
  EXPECT_EQ(Armed(), "");
}

}  // namespace
}  // namespace qm
