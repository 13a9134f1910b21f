#pragma once

#include "engine/scene/component.h"

namespace qm {

class Image;
class Text;

/// Counts what the special monsters have dropped. It shows only on a level that has them.
class SpecialMonsterRewardBox : public Component {
 public:
  static void Describe(Schema<SpecialMonsterRewardBox>& schema);

  void AddReward(int amount);

 private:
  void OnStart() override;

  Ref<Text> quantityTxt;
  Ref<Image> icon;
  int quantity = 0;
};

}  // namespace qm
