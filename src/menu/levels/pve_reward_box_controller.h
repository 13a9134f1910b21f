#pragma once

#include "data/records/record_list.h"
#include "engine/scene/component.h"

namespace qm {

class Skeleton;
struct LevelRewardData;
struct TypeValueData;

/// Claims one level's chest, opens it and hands what it holds to the reward panel, which books it. It lives under the
/// overlay canvas and destroys itself when the player has collected, or when the claim fails.
class PveRewardBoxController : public Component {
 public:
  static void Describe(Schema<PveRewardBoxController>& schema);

  /// Exactly one of the two callbacks runs: the first when the reward has been collected, the second when the server
  /// did not grant it.
  Task<> InitData(int chapterId, int level, Action onUnlockNextChapter, Action onRefused);

 private:
  using Entries = RecordList<TypeValueData>;

  /// What the answer grants; unset for a refusal, and empty for a reward of an unknown type.
  std::optional<Entries> ReadEntries(const LevelRewardData& reward, std::string_view answer);
  Task<> InitReward(std::string rewardType, Entries entries, Action onUnlockNextChapter);
  void Finish(std::string_view rewardType);
  void UpdatePlantList() const;
  static void UpdateItemList();
  void ClosePanel() const { GetNode().Destroy(); }

  Ref<Skeleton> skeletonGraphic;
  std::vector<std::string> plantIds;
  int levelId = 0;
};

}  // namespace qm
