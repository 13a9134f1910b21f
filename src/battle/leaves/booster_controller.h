#pragma once

#include "battle/battle_links.h"
#include "battle/leaves/booster.h"
#include "engine/scene/template.h"

namespace qm {

class LeafProgressController;

/// The leaves of one battle: it lets them fall, counts those collected, lets a full bar wither and takes the cost of
/// boosters. Its node holds the bar and the boosters, and switches itself off while the player has unlocked none.
class BoosterController : public Component, public LeafCounter {
 public:
  /// The first level that teaches the booster.
  static constexpr int UNLOCK_CHAPTER = 1, UNLOCK_LEVEL = 3;

  static void Describe(Schema<BoosterController>& schema);
  static bool IsLevelTut();
  static Vec2 GetRandomSpawnLeafPosition();

  void AddLeaf(int leafQuantity, Vec2 startPos) override;
  void UseLeaf(const BoosterData& boosterData);
  bool CanUseBooster(int requireQuantity) const { return curLeafQuantity >= requireQuantity; }

  void SpawnLeaf();
  void ReducedLeafFallTime() override;
  void PauseLeafFall() { canSpawnLeaf = false; }
  void ResumeLeafFall() { canSpawnLeaf = true; }

 private:
  void OnStart() override;
  void BeginTutorial();
  void OnClickBoosterLock();
  void ReduceLeaf(int leaf);
  void UpdateLeafQuantityForBooster(int leafQuantity);

  Routine IEspawnLeaf();
  /// Pauses do not nest: the end of any resumes the fall.
  Routine IEpauseLeafFall(float time);
  Routine IEAutoReduceLeafAfterFull();
  Routine IEAutoReduceLeaf();
  /// Flies a pooled effect into the bar, and gives it back.
  Routine IMove(Ref<Node> flier, Vec2 endPos, float speed, Action action = {});

  Ref<LeafProgressController> leafProgress;
  std::vector<Ref<Booster>> boosters;
  Template leafPrefab, leafFxPrefab;
  /// Without it every battle begins the ordinary way.
  Template angryModeTutorialPrefab;

  int curLeafQuantity = 0, maxLeafQuantity = 0;
  /// Seconds between two leaves.
  float leafFallTime = 5;
  /// The kills that may still shorten that, and by how much each does.
  int reducedNum = 0;
  float reducedPercent = 0;
  bool canSpawnLeaf = false;
  /// A full bar's wait, and the withering after it.
  RoutineHandle autoReduceLeaf;
};

}  // namespace qm
