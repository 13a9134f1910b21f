#pragma once

#include <optional>
#include <string_view>

namespace qm {

/// The two skills of each plant class, in the order of the classes.
enum class SkillKind { FarmSingle, FarmAoe, DpsSingle, DpsAoe, TankDef, TankHp, SupportAllHeal, SupportSingleHeal };

/// An id's first digit is the class, and its fourth is odd for that class's first skill. Nothing for any other text.
std::optional<SkillKind> KindOfSkill(std::string_view skillId);

}  // namespace qm
