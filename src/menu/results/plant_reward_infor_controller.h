#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/skeleton/skeleton.h"

namespace qm {

class Text;
struct PlantData;

/// Where a plant's experience stands once it has gained a level.
struct LevelUpProgress {
  /// Of a plant whose experience passes its target by that bonus. The overflow fills at most a quarter of the bar.
  static LevelUpProgress Of(const PlantData& plant, float bonusExp);

  float overflow = 0;
  int nextExpTarget = 0;
};

/// One plant on a result panel. After a moment its bars run, on real time, from what the plant began the battle with
/// to what it leaves with. It changes no record, but notes for the menu that a plant was hurt or has died.
class PlantRewardInforController : public Component {
 public:
  static void Describe(Schema<PlantRewardInforController>& schema);

  void SetupData(std::shared_ptr<PlantData> plant, float expWon);

 private:
  void ShowPlant();
  void StartHealth();
  void StartExperience();
  /// `value` is the change of health that is still to be shown.
  void HandleHp(float value);
  /// `value` is the experience that has been shown so far.
  void HandleExp(float value);
  void ShowLevelUp();
  void HandleOverExp(float value, int nextExpTarget);

  /// The sizes of the two bars when they are full.
  Vec2 expSize{0}, hpSize{0};
  Ref<Node> currentExp, currentHp;
  Ref<Skeleton> plantAnim;
  Ref<Text> levelTxt, bonusExpTxt, attritionHpTxt;
  Ref<Node> levelUpGo;
  std::vector<Ref<Node>> stars;
  SkeletonAsset ripSkeletonAsset;

  std::shared_ptr<PlantData> plantData;
  float bonusExp = 0;
  /// Negative for health that was lost.
  float attritionHp = 0;
};

}  // namespace qm
