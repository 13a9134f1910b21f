/*
 * Wraps the skeleton in virtual calls, so that a subclass can change how an enemy is animated.
 */
#pragma once

#include "engine/skeleton/skeleton.h"

namespace qm {

/// The player through which an enemy animates its skeleton.
class EnemyAnimationController : public Component {
 public:
  static void Describe(Schema<EnemyAnimationController>& schema);

  const Ref<Skeleton>& SkeletonAnimation() const { return skeletonAnimation; }

  virtual void SetMachineSkin(std::string_view skinName) { skeletonAnimation->SetSkin(skinName); }
  virtual void PlayAnimation(std::string_view anim, bool isLoop) { PlayAnimation(anim, isLoop, 1); }
  virtual void PlayAnimation(std::string_view anim, bool isLoop, float timeScale);
  virtual void Pause() { skeletonAnimation->SetSpeed(0); }
  // Goes back to the template's speed, not to the one last played: with `originTimeScale` at 1, a
  // clip played at 1.5 resumes at 1.
  virtual void Resume() { skeletonAnimation->SetSpeed(originTimeScale); }

 private:
  Ref<Skeleton> skeletonAnimation;
  float originTimeScale = 1;
};

}  // namespace qm
