#pragma once

#include "engine/skeleton/skeleton.h"

namespace qm {

/// The hud's banner for a skill: two bands in the colours of the plant's rarity, over a darkened field.
class PreSkillFxController : public Component {
 public:
  static void Describe(Schema<PreSkillFxController>& schema);

  /// Plays the bands once, and keeps the field dark for `time` real seconds.
  Task<> ShowFx(int rarity, float time);
  void HideFx() { blur->SetActive(false); }

 private:
  Ref<Node> blur;
  Ref<Skeleton> topFx, botFx;
};

}  // namespace qm
