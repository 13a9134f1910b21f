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
  SkillData skill{.skillId = "2001", .hasUpFromPET = true};
  skill.active = std::make_shared<BaseActiveSkillData>();
  skill.active->cooldown = 2.5f;
  skill.passive = std::make_shared<BasePassiveSkillData>();
  skill.passive->description = "Hits {0} harder";
  const Ref<Node> active = Template("cards/active_skill").Instantiate(scene);
  const Ref<Node> passive = Template("cards/passive_skill").Instantiate(scene);
  active->Get<ActiveSkillUI>()->InitSkill(skill);
  passive->Get<PassiveSkillUI>()->InitSkill(skill);

  const auto text = [](const Ref<Node>& widget, const char* path) {
    return widget->FindChild(path)->Get<Text>()->GetText();
  };
  EXPECT_EQ(text(active, "cost/amount"), "30");
  EXPECT_EQ(text(active, "tooltip/numbers/cooldownRow/cooldown"), "2.5");
  EXPECT_TRUE(active->FindChild("petBoost")->IsActive());
  EXPECT_EQ(text(passive, "tooltip/description"), "Hits {0} harder");
  EXPECT_FALSE(passive->FindChild("tooltip/numbers/manaRow")->ActiveSelf());

  active->Get<SkillTooltipController>()->OnClickTooltip();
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
  activeUi->Get<ActivePetSkillUI>()->InitSkill(ActivePetSkillData{});
  passiveUi->Get<PassivePetSkillUI>()->InitSkill(PassivePetSkillData{});

  for (const auto& [widget, description] :
       {std::pair{activeUi, active.description}, {passiveUi, passive.description}}) {
    EXPECT_EQ(widget->FindChild("description")->Get<Text>()->GetText(), description);
    EXPECT_TRUE(widget->FindChild("icon")->Get<Image>()->GetPicture()) << description;
  }
}

}  // namespace
}  // namespace qm
