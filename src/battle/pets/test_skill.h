#pragma once

#include <span>

#include "core/singleton.h"
#include "engine/scene/template.h"

namespace qm {

/// A log of pet skills for whoever tunes the arena, newest line first: the template battle/pets/skill_log. No scene of
/// the game holds one.
class TestSkill : public Singleton<TestSkill> {
 public:
  static void Describe(Schema<TestSkill>& schema);

  /// `data` is the skill's value, then its time if it has one. An unknown skill gives a blank line.
  void ShowSkill(int playerId, int skillID, std::span<const float> data);

 private:
  Template skillDescriptionPrefab;
  Ref<Node> scrollView;
};

}  // namespace qm
