#pragma once

#include <functional>
#include <memory>

#include "data/records/battle/level_data.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace qm {

class Button;
class Image;
class StateMachine;
class Text;

/// The server's answer to the opening of a bonus card.
struct BonusRewardData {
  static void Describe(Schema<BonusRewardData>& schema);

  std::shared_ptr<BonusReward> reward;
  /// The offer for the card after this one; a value of 0 means that there is none.
  BonusReward nextReward;
};

/// Is only ever given an answer that has a reward.
using BonusCallback = std::function<void(const BonusRewardData& data)>;

/// A face-down card that is opened for gold. It asks the server once: when that fails it stays face down for good.
class BonusCard : public Component {
 public:
  static void Describe(Schema<BonusCard>& schema);

  void InitData(BonusCallback onOpened) { openCardCallback = std::move(onOpened); }
  /// From the tap on, whatever the server answers.
  bool HasOpen() const { return hasOpen; }

  /// Turns the card face up.
  void ChangeStateOpen(std::string_view type, int quantity);
  void SetPrice(int price);
  void DisableOpenBtn();

 private:
  Task<> OnClickCard();
  void HandleBonusReward(const BonusReward& reward);

  Ref<Image> iconImg;
  Ref<Text> quantityTxt, priceTxt;
  Ref<Button> openBtn;
  Ref<StateMachine> stateMachine;
  Template openCardFx;
  Ref<Node> fxAnchor, goldIcon;

  BonusCallback openCardCallback;
  bool hasOpen = false;
};

}  // namespace qm
