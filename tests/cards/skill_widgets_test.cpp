/*
 * Fills the skill widgets from hand-made data and reads their texts back by node path. The first
 * two tests cover the tooltip and what a widget keeps when it is given an empty skill. The last
 * one checks the sentence made for a pet's active skill, first from PetSkillText directly and then
 * through the widget.
 */
#include "cards/skill_widgets.h"

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "tests/support/engine_test.h"

namespace qm {
namespace {

using SkillWidgetsTest = EngineTest;

TEST_F(SkillWidgetsTest, ATooltipTellsOfItsSkillUntilTheNextPress) {
  // Both widgets get this one skill and each reads its own half, active or passive.
  SkillData skill{.skillId = "2001", .hasUpFromPET = true};
  skill.active = std::make_shared<BaseActiveSkillData>();
  skill.active->cooldown = 2.5f;
  skill.passive = std::make_shared<BasePassiveSkillData>();
  skill.passive->description = "Hits {0} harder";
  const Ref<Node> active = Template("cards/active_skill").Instantiate(scene);
  const Ref<Node> passive = Template("cards/passive_skill").Instantiate(scene);
  active->Get<ActiveSkillUI>()->InitSkill(skill);
  passive->Get<PassiveSkillUI>()->InitSkill(skill);

  // The path has to lead to a node with a Text, since neither step is checked for null.
  const auto text = [](const Ref<Node>& widget, const char* path) {
    return widget->FindChild(path)->Get<Text>()->GetText();
  };
  // No cost is set above, so 30 is the default of the active skill data.
  EXPECT_EQ(text(active, "cost/amount"), "30");
  EXPECT_EQ(text(active, "tooltip/numbers/cooldownRow/cooldown"), "2.5");
  EXPECT_TRUE(active->FindChild("petBoost")->IsActive());
  // The placeholder stays as it is, because the widget does not fill it in.
  EXPECT_EQ(text(passive, "tooltip/description"), "Hits {0} harder");
  // Asks the row for its own switch. The tooltip around it is still closed, so IsActive would be
  // false even for a row left on.
  EXPECT_FALSE(passive->FindChild("tooltip/numbers/manaRow")->ActiveSelf());

  active->Get<SkillTooltipController>()->OnClickTooltip();
  // Without a press the tooltip has to outlast these frames, so the click that opens it must not
  // close it too.
  Step(2);
  EXPECT_TRUE(active->FindChild("tooltip")->IsActive());
  Input::Feed(PointerInput{PointerInput::Kind::Press, {5, 5}});
  Step();
  EXPECT_FALSE(active->FindChild("tooltip")->IsActive());
}

TEST_F(SkillWidgetsTest, EachSkillOfAPetHasAWidgetThatKeepsItsLookWithoutTheSkill) {
  ActivePetSkillData active;
  active.skillId = 2303;
  active.description = "Shields its plant.";
  PassivePetSkillData passive;
  passive.skillId = 3103;
  passive.description = "Some hits ignore defence.";
  const Ref<Node> activeUi = Template("cards/active_pet_skill").Instantiate(scene);
  const Ref<Node> passiveUi = Template("cards/passive_pet_skill").Instantiate(scene);
  activeUi->Get<ActivePetSkillUI>()->InitSkill(active);
  passiveUi->Get<PassivePetSkillUI>()->InitSkill(passive);
  // A default skill has neither a known id nor a description. The widgets must then keep the text
  // and icon of the call before, not go blank.
  activeUi->Get<ActivePetSkillUI>()->InitSkill(ActivePetSkillData{});
  passiveUi->Get<PassivePetSkillUI>()->InitSkill(PassivePetSkillData{});

  for (const auto& [widget, description] :
       {std::pair{activeUi, active.description}, {passiveUi, passive.description}}) {
    EXPECT_EQ(widget->FindChild("description")->Get<Text>()->GetText(), description);
    EXPECT_TRUE(widget->FindChild("icon")->Get<Image>()->GetPicture()) << description;
  }
}

/// Every number a distinct value, so that a skill that reads another's number tells the wrong one.
ActivePetSkillData PetSkillNumbered(int skillId) {
  // A number added here has to differ from the others: 2 to 12 are taken, and so are 15 to 40 in
  // steps of five, and 50.
  ActivePetSkillData skill;
  skill.skillId = skillId;
  skill.description = "The server's words.";
  skill.pvpstun = 2;
  skill.silence = 3;
  skill.counter = 4;
  skill.atkbuff = 15;
  skill.atkbufftime = 6;
  skill.asbuff = 25;
  skill.asbufftime = 7;
  skill.brainbuff = 30;
  skill.defbuff = 35;
  skill.defbufftime = 8;
  skill.hpbuff = 40;
  skill.hpbufftime = 9;
  skill.shield = 5;
  skill.hpdebuff = 50;
  skill.hpdebufftime = 12;
  skill.defdebuff = 20;
  skill.defdebufftime = 11;
  skill.untouch = 10;
  return skill;
}

TEST_F(SkillWidgetsTest, APetsActiveSkillIsToldFromItsOwnNumbersAndTheUsesOfItsStar) {
  struct Case {
    int skillId;
    const char* what;
  };
  // Each sentence holds the value of the field that its kind reads, such as 15% from atkbuff and 6
  // s from atkbufftime for 2102. Changing a value in PetSkillNumbered means changing it here too.
  constexpr Case kCases[] = {
      {2101, "Stuns every opposing plant for 2 s."},
      {2301, "Turns up to 4 of the opponent's ranged zombies on its farthest plant."},
      {2102, "Its side's plants hit 15% harder for 6 s."},
      {2202, "Its side's plants attack 25% faster for 7 s."},
      {2302, "Zombies thrown at the opponent grow 30% stronger."},
      {2103, "Its side's plants gain 35% defence for 8 s."},
      {2203, "Its side's plants gain 40% extra health for 9 s."},
      {2303, "Shields each living plant of its side for 5 s."},
      {2304, "Clears its side's curses and keeps them off for 10 s."},
      {2204, "Opposing plants lose 20% defence for 11 s."},
      {2104, "Opposing support plants heal 50% less for 12 s."},
  };
  for (const Case& skill : kCases) {
    // The star gives the uses: 1 is told as "Once", a higher one as a number, so 3 becomes "3
    // times a battle."
    EXPECT_EQ(PetSkillText(PetSkillNumbered(skill.skillId), 1), fmt::format("{} Once a battle.", skill.what));
    EXPECT_EQ(PetSkillText(PetSkillNumbered(skill.skillId), 3), fmt::format("{} 3 times a battle.", skill.what));
  }
  // A skill of a kind without words of its own keeps the server's.
  EXPECT_EQ(PetSkillText(PetSkillNumbered(2909), 2), "The server's words.");

  ActivePetSkillData stun = PetSkillNumbered(2101);
  // A fraction is kept, whereas the whole 2 above is told without decimals.
  stun.pvpstun = 2.5f;
  const Ref<Node> widget = Template("cards/active_pet_skill").Instantiate(scene);
  // With a star the widget shows the sentence made from the numbers and not the server's
  // description. In the test before, 2303 is given without a star and keeps its description,
  // although that kind has words of its own.
  widget->Get<ActivePetSkillUI>()->InitSkill(stun, 2);
  EXPECT_EQ(widget->FindChild("description")->Get<Text>()->GetText(),
            "Stuns every opposing plant for 2.5 s. 2 times a battle.");
}

}  // namespace
}  // namespace qm
