/*
 * Works out a skill's kind from two digits of its id.
 */
#include "battle/skills/skill_kind.h"

namespace qm {

std::optional<SkillKind> KindOfSkill(std::string_view skillId) {
  if (skillId.size() < 4) return std::nullopt;
  const int plantClass = skillId[0] - '0', number = skillId[3] - '0';
  if (plantClass < 1 || plantClass > 4 || number < 0 || number > 9) return std::nullopt;
  // Each class takes two neighbouring enum values, so their order matters: "3012" has class 3 and
  // number 2, giving (3 - 1) * 2 + 1 = 5, TankHp.
  return static_cast<SkillKind>((plantClass - 1) * 2 + (number % 2 == 1 ? 0 : 1));
}

}  // namespace qm
