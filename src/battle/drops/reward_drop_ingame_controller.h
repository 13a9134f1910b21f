#pragma once

#include "engine/draw/particles.h"

namespace qm {

struct EnemyData;

/// The type that a special monster drops on a level with that reward; empty when it carries none of it.
std::string SpecialMonsterDrop(std::string_view reward, const EnemyData& monster);

/// What a special monster leaves behind. It lies for a moment, flies to the reward box and goes back to the pool.
class RewardDropIngameController : public Component {
 public:
  static void Describe(Schema<RewardDropIngameController>& schema);

  void InitData(std::string_view type);
  /// Unset for a type without a picture.
  static Picture GetItemTexture(std::string_view type);

 private:
  Routine FlyToBox();

  Ref<Particles> itemIconShape;
};

}  // namespace qm
