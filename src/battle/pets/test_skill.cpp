/*
 * Adds a line of text to a scroll view for a reported skill, from a format chosen by the skill's
 * type and the numbers handed in. The line is created, moved to the top and given its end before
 * the type is looked up, which is why an unknown skill still takes up a line.
 */
#include "battle/pets/test_skill.h"

#include "data/records/plants/pet_skill_data.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

constexpr float kLineSeconds = 3;
constexpr int kBotId = 2;

/// Null for an unknown type.
const char* LineFormat(PetSkillEnum type) {
  using enum PetSkillEnum;
  // There is no default case, so a compiler can warn when an enumerator lacks a text. A value
  // outside the cases falls through to the null below.
  switch (type) {
    case Stun_Farm_PetSkill:
      return "Stun all plant in PVP by {0} ";
    case BuffAtk_Dps_PetSkill:
      return " Increase ATK of all the plant by {0} in {1} second";
    case BuffDef_Tank_PetSkill:
      return " Increase DEF of all the plant by {0} in {1} second";
    case DebuffHeal_Sp_PetSkill:
      return " Reduce all the plant enemie's heal skill by {0} in {1} second";
    case BuffAs_Dps_PetSkill:
      return " Increase Attack Speed of all the plant by {0} in {1} second";
    case BuffHp_Tank_PetSkill:
      return " Increase HP of all the plant by {0} in {1} second";
    case DebuffDef_Sp_PetSkill:
      return " Reduce all the plant enemie's def by {0} in {1} second";
    case Counter_Farm_PetSkill:
      return " Change the target of {0} ranged monster to the behind plant in PVP";
    case BuffBrain_Dps_PetSkill:
      return " Increase ATK, HP and DEF the brain zombie released by {0}";
    case LivingWall_Tank_PetSkill:
      return " Create 1 shield block skill of any monster for all the plant in {0} time";
    case Untouchable_Sp_PetSkill:
      return " Remove any debuff effect (stun, slow, silence, heal, def) and can not be target in {0} second";
  }
  return nullptr;
}

}  // namespace

QM_COMPONENT(TestSkill);

void TestSkill::Describe(Schema<TestSkill>& schema) {
  schema.Field("skillDescriptionPrefab", &TestSkill::skillDescriptionPrefab)
      .Field("scrollView", &TestSkill::scrollView);
}

void TestSkill::ShowSkill(int playerId, int skillID, std::span<const float> data) {
  const Ref<Node> line = skillDescriptionPrefab.Instantiate(scrollView);
  line->SetAsFirstSibling();
  line->Destroy(kLineSeconds);
  // A temporary record is built just to let its Type() translate the id.
  const char* format = LineFormat(PetBaseSkillData{.skillId = skillID}.Type());
  if (!format) return;
  // A missing number reads as 0 instead of past the end of the span: data of {20} gives 20 for {0}
  // and 0 for {1}.
  const auto number = [&](size_t index) { return index < data.size() ? data[index] : 0; };
  const std::string prefix = playerId == kBotId ? "BOT: " : "";
  // The format is chosen at run time, so fmt cannot check it while compiling. Two numbers are
  // passed in any case, and a text that has only {0} ignores the second.
  line->GetInChildren<Text>()->SetText(prefix + fmt::format(fmt::runtime(format), number(0), number(1)));
}

}  // namespace qm
