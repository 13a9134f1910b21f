#pragma once

#include <vector>

#include "engine/services/audio.h"
#include "menu/results/bonus_card.h"

namespace qm {

/// A board of bonus cards for the end of a battle, with the player's gold. Claiming leaves for the menu.
class BonusRewardController : public Component {
 public:
  static void Describe(Schema<BonusRewardController>& schema);

  /// Until a card has been opened, the cards show the price that their file gives them.
  void InitBonusRewardPanel();

  // These only run the counter, from the stored balance.
  void DecreaseGold(int value) { IncreaseGold(-value); }
  void IncreaseGold(int value);

 private:
  void RefreshRewardPanel(const BonusRewardData& data);
  void UpdateGoldText(int value);
  void OnClickClaim();

  std::vector<Ref<BonusCard>> bonusCard;
  Sound IncreaseGoldAudio;
  Ref<Text> goldTxt;
};

/// Asks before one bonus card is opened for its price. It allows one try for each `InitPanel`.
class OpenCardPanelController : public Component {
 public:
  static void Describe(Schema<OpenCardPanelController>& schema);

  void InitPanel(const BonusReward& bonusReward, BonusCallback onOpened);

 private:
  Task<> OnClickOpenCard();
  void HandleBonusReward(const BonusRewardData& data);
  void ClosePanel() { SetActive(false); }

  void DecreaseGold(int value);
  void IncreaseGold(int value);
  /// Runs the counter from the stored balance, and books the change when it has arrived.
  void CountGold(int change);
  /// Between two places in the panel's own space.
  void FlyCoin(Vec2 from, Vec2 to, float delay);

  Ref<Text> goldTxt, priceTxt;
  Ref<Node> goldTransform;
  Template openCardFx, goldTemplate;
  Ref<BonusCard> card;
  Sound IncreaseGoldAudio;

  BonusCallback successCallback;
  bool hasOpen = false;
};

}  // namespace qm
