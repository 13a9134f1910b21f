#pragma once

#include "engine/ui/image.h"

namespace qm {

/// Shows a value from 0 to 1 as a filled image and a handle that rides along its parent. The player cannot move it.
class Slider : public Component {
 public:
  static void Describe(Schema<Slider>& schema);

  float Value() const { return value; }
  void SetValue(float share);

 private:
  void Show();

  float value = 0;
  Ref<Image> fill;
  Ref<Node> handle;
};

}  // namespace qm
