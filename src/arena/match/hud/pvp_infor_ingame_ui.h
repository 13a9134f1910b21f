#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace qm {

/// A side's name bar, with the side's average health. Side 1's bar empties from its right end, side 2's from its left.
class PvpInforIngameUI : public Component {
 public:
  static void Describe(Schema<PvpInforIngameUI>& schema);

  void InitData(const std::string& playerName, const std::string& avatarId);
  void UpdatePlayerHeal(float currHeal);

 private:
  int healWidth = 244;
  int playerId = 1;
  Ref<Text> playerNameTxt, currHealTxt;
  Ref<Mask> healMask;
};

}  // namespace qm
