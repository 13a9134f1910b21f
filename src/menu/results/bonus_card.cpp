/*
 * Opens a bonus card through the server and turns it over to show the reward. A tap runs
 * `OnClickCard`, whose answer goes to `HandleBonusReward` for the effect and the new face, and
 * then to the callback from `InitData`. `ChangeStateOpen` can also be called from outside, by an
 * owner that has fetched the answer itself.
 */
#include "menu/results/bonus_card.h"

#include "alerts/announcement_dots.h"
#include "cards/card_parts.h"
#include "core/smart_pool.h"
#include "data/records/pictures.h"
#include "engine/animation/state_machine.h"
#include "engine/scene/component_registry.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "network/api_controller.h"
#include "network/envelope.h"

namespace qm {
namespace {

constexpr float kFxScale = 0.7f;

}  // namespace

void BonusRewardData::Describe(Schema<BonusRewardData>& schema) {
  schema.Field("reward", &BonusRewardData::reward).Field("nextReward", &BonusRewardData::nextReward);
}

QM_COMPONENT(BonusCard);

void BonusCard::Describe(Schema<BonusCard>& schema) {
  schema.Field("iconImg", &BonusCard::iconImg)
      .Field("quantityTxt", &BonusCard::quantityTxt)
      .Field("priceTxt", &BonusCard::priceTxt)
      .Field("openBtn", &BonusCard::openBtn)
      .Field("stateMachine", &BonusCard::stateMachine)
      .Field("openCardFx", &BonusCard::openCardFx)
      .Field("fxAnchor", &BonusCard::fxAnchor)
      .Field("goldIcon", &BonusCard::goldIcon)
      .Handler("OnClickCard", &BonusCard::OnClickCard);
}

Task<> BonusCard::OnClickCard() {
  // Set before the request goes out, so a second tap during the wait sends nothing.
  if (std::exchange(hasOpen, true)) co_return;
  co_await Api().GetDataFromServer(Subdirectory::OpenCard, [this](const std::string& answer) {
    const auto data = ReadData<BonusRewardData>(answer);
    // Once the board has gone, the menu's reload brings the reward.
    if (!data || !data->reward || IsDestroyed()) return;
    HandleBonusReward(*data->reward);
    // Called last, when the card already shows its reward. `HasOpen` is true by now, which lets
    // the owner tell this card from those still to be priced.
    if (openCardCallback) openCardCallback(*data);
  });
}

void BonusCard::HandleBonusReward(const BonusReward& reward) {
  Pools().SpawnUI(openCardFx, fxAnchor)->SetScale(kFxScale);
  ChangeStateOpen(reward.type, reward.value);
}

void BonusCard::ChangeStateOpen(std::string_view type, int quantity) {
  // Needed for callers that come here without a tap: the card then counts as open, and a later tap
  // sends no request.
  hasOpen = true;
  stateMachine->ChangeState("OpenCard");
  ShowIcon(*iconImg, RewardIcon(type));
  quantityTxt->SetText(fmt::format("x{}", quantity));
  // Done for every reward type, gold included.
  FlagAsNew(ItemTabAnnounceType::itemStorageItemTab);
}

void BonusCard::SetPrice(int price) {
  priceTxt->SetText(FormatN0(price));
  goldIcon->SetActive(true);
}

void BonusCard::DisableOpenBtn() { openBtn->SetActive(false); }

}  // namespace qm
