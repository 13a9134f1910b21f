#pragma once

#include "engine/draw/sprite.h"

namespace qm {

/// The thin bar of a plant's virtual health. The bar is the parent of `hpSprite`.
class VirtualHpController : public Component {
 public:
  static void Describe(Schema<VirtualHpController>& schema);

  /// Shows the bar, with that fraction of the plant's maximum health.
  void UpdateHp(float percentVirtualHp);
  void Active() { hpSprite->GetNode().Parent()->SetActive(true); }
  void Deactive() { hpSprite->GetNode().Parent()->SetActive(false); }

 private:
  Ref<Sprite> hpSprite;
};

}  // namespace qm
