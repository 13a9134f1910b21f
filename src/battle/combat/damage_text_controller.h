#pragma once

#include "engine/scene/template.h"
#include "engine/ui/text.h"

namespace qm {

/// The number or word that rises over a unit when it is hit, is healed or dodges. Pooled; it goes back by itself.
class DamageTextController : public Component {
 public:
  static void Describe(Schema<DamageTextController>& schema);

  /// Takes a copy of the template from the pool and starts it.
  static void Show(const Template& source, Vec3 position, std::string text);

  /// An empty text keeps the template's own word.
  void InitText(std::string textDamage);

 private:
  Ref<Text> damageText;
};

}  // namespace qm
