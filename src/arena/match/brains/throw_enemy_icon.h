#pragma once

#include "data/records/modes/pvp_level_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qm {

/// One throw button: an enemy kind and its price in brains. It greys itself while the side cannot pay.
class ThrowEnemyIcon : public Component {
 public:
  static void Describe(Schema<ThrowEnemyIcon>& schema);

  using OnUse = std::function<void(const PvpBrainData&)>;

  void InitData(PvpBrainData data, OnUse callback);
  /// Whether it was given an entry of the match.
  bool HasEntry() const { return hasEntry; }
  void UpdateBrainQuantity(int brains);
  bool CanThrowEnemy() const { return hasEntry && totalBrain >= GetBrainRequire(); }
  int GetBrainRequire() const { return brainData.quantity; }
  const PvpBrainData& BrainData() const { return brainData; }

  /// The player's tap.
  void OnClickThowEnemy();
  /// The automatic opponent's throw, which does not look at the price.
  void BotAutoThrow();

 private:
  Ref<Text> quantityTxt;
  Ref<Image> enemyIcon;

  PvpBrainData brainData;
  OnUse onuseCallback;
  double clickTimeStamp = -1;
  int totalBrain = 0;
  bool hasEntry = false;
};

}  // namespace qm
