#pragma once

#include "engine/scene/component.h"

namespace qm {

class Image;
class Text;

/// The portrait of one kind of enemy, with how many of them a level brings.
class EnemyIconController : public Component {
 public:
  static void Describe(Schema<EnemyIconController>& schema);

  void InitData(std::string_view id, int quantity);

 private:
  Ref<Image> iconImg;
  Ref<Text> quantityTxt;
};

}  // namespace qm
