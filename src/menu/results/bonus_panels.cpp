/*
 * Run two ways to pay for bonus cards, each with a gold counter. On the board, the cards ask the
 * server themselves, and their callback books cost and reward at once and updates the cards still
 * closed. The single-card panel sends the request itself, turns its card and books each change
 * only when its counter has finished. Both counters take their start and end from the stored
 * balance, so it matters whether a change is booked before or after a counter starts.
 */
#include "menu/results/bonus_panels.h"

#include "core/audio_controller.h"
#include "core/constants_data.h"
#include "core/scene_controller.h"
#include "core/smart_pool.h"
#include "data/game_client_database.h"
#include "data/player_analytics.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/scene/component_registry.h"
#include "engine/text/format.h"
#include "engine/ui/text.h"
#include "network/api_controller.h"
#include "network/envelope.h"

namespace qm {
namespace {

constexpr float kBoardCountSeconds = 0.3f;
/// For the confirmation's counter and for each of its coins.
constexpr float kPaymentSeconds = 0.5f;

constexpr int kCoinsPaid = 5;
constexpr float kPaidStagger = 0.05f;
constexpr Vec2 kPaidRise{0, 4 * kPixelsPerUnit};
constexpr int kCoinsWon = 8;
constexpr float kWonStagger = 0.04f;
constexpr int kWonScatter = 3;

bool IsGold(const BonusReward& reward) { return reward.type == EnumName(ItemType::gold); }

}  // namespace

QM_COMPONENT(BonusRewardController);

void BonusRewardController::Describe(Schema<BonusRewardController>& schema) {
  schema.Field("bonusCard", &BonusRewardController::bonusCard)
      .Field("IncreaseGoldAudio", &BonusRewardController::IncreaseGoldAudio)
      .Field("goldTxt", &BonusRewardController::goldTxt)
      .Handler("InitBonusRewardPanel", &BonusRewardController::InitBonusRewardPanel)
      .Handler("OnClickClaim", &BonusRewardController::OnClickClaim);
}

void BonusRewardController::InitBonusRewardPanel() {
  SetActive(true);
  Get<Animator>()->Play("On");
  UpdateGoldText(User().Gold());
  for (const Ref<BonusCard>& card : bonusCard) {
    // Each card keeps this callback beyond the call, so it holds a `Ref` to the board and not a
    // bare pointer.
    card->InitData([self = Ref(this)](const BonusRewardData& data) { self->RefreshRewardPanel(data); });
  }
}

void BonusRewardController::RefreshRewardPanel(const BonusRewardData& data) {
  const BonusReward& reward = *data.reward;
  // Must come before the booking, because the counter reads the stored balance. With 1,000 gold
  // and a cost of 200 it runs from 1,000 to 800; after the booking it would run from 800 to 600.
  DecreaseGold(reward.cost);
  User().SetGold(User().Gold() - reward.cost);
  Audio().PlayCoins(IncreaseGoldAudio);
  // Only gold changes the stored balance here. Other rewards are just shown by their card.
  if (IsGold(reward)) {
    User().SetGold(User().Gold() + reward.value);
    PlayerAnalytics::EarnCurrency(reward.type, reward.value, "bonus_reward");
  }

  for (const Ref<BonusCard>& card : bonusCard) {
    // This also skips cards that were tapped and still wait for their answer.
    if (card->HasOpen()) continue;
    // There is one next offer for the whole board, so all the closed cards get the same price.
    if (data.nextReward.value != 0) {
      card->SetPrice(data.nextReward.cost);
    } else {
      card->DisableOpenBtn();
    }
  }
}

void BonusRewardController::IncreaseGold(int value) {
  // A negative value counts down, which is how `DecreaseGold` works. The real clock keeps the
  // count independent of game time.
  Tween::Value(this, User().Gold(), User().Gold() + value, kBoardCountSeconds,
               [this](int gold) { UpdateGoldText(gold); }, {.clock = Clock::Real});
}

void BonusRewardController::UpdateGoldText(int value) { goldTxt->SetText(FormatN0(value)); }

void BonusRewardController::OnClickClaim() { Loader().LoadScene(ConstantsData::MENU_SCENE); }

QM_COMPONENT(OpenCardPanelController);

void OpenCardPanelController::Describe(Schema<OpenCardPanelController>& schema) {
  schema.Field("goldTxt", &OpenCardPanelController::goldTxt)
      .Field("priceTxt", &OpenCardPanelController::priceTxt)
      .Field("goldTransform", &OpenCardPanelController::goldTransform)
      .Field("openCardFx", &OpenCardPanelController::openCardFx)
      .Field("goldTemplate", &OpenCardPanelController::goldTemplate)
      .Field("card", &OpenCardPanelController::card)
      .Field("IncreaseGoldAudio", &OpenCardPanelController::IncreaseGoldAudio)
      .Handler("OnClickOpenCard", &OpenCardPanelController::OnClickOpenCard)
      .Handler("ClosePanel", &OpenCardPanelController::ClosePanel);
}

void OpenCardPanelController::InitPanel(const BonusReward& bonusReward, BonusCallback onOpened) {
  hasOpen = false;
  successCallback = std::move(onOpened);
  // The texts are set before the panel is activated, so it does not appear with the numbers of an
  // earlier card.
  goldTxt->SetText(User().Gold());
  priceTxt->SetText(bonusReward.cost);
  SetActive(true);
}

Task<> OpenCardPanelController::OnClickOpenCard() {
  if (std::exchange(hasOpen, true)) co_return;
  co_await Api().GetDataFromServer(Subdirectory::OpenCard, [this](const std::string& text) {
    const auto answer = ReadAnswer<BonusRewardData>(text);
    // An unreadable or failed answer charges nothing and leaves the card face down. So does a
    // successful one without a reward, through the next test.
    if (!answer || !answer->Succeeded() || IsDestroyed()) return;
    if (answer->data && answer->data->reward) HandleBonusReward(*answer->data);
  });
}

void OpenCardPanelController::HandleBonusReward(const BonusRewardData& data) {
  const BonusReward& reward = *data.reward;
  DecreaseGold(reward.cost);
  Pools().SpawnUI(openCardFx, card);
  card->ChangeStateOpen(reward.type, reward.value);
  Audio().PlayCoins(IncreaseGoldAudio);
  if (IsGold(reward)) IncreaseGold(reward.value);
  // The counters are still running here, so `User().Gold()` does not yet include the cost or the
  // winnings when the callback reads it.
  if (successCallback) successCallback(data);
}

void OpenCardPanelController::DecreaseGold(int value) {
  CountGold(-value);
  // For a free card the counter runs without a change, and no coins fly.
  if (value == 0) return;
  // `FlyCoin` works in the panel's own space, so the counter's position is converted first.
  const Vec2 counter = GetNode().ToLocal(goldTransform->Position());
  // The coins leave at 0, 0.05, 0.1, 0.15 and 0.2 seconds. Each flies for 0.5, so the last one
  // lands 0.2 seconds after the counter has stopped.
  for (int i = 0; i < kCoinsPaid; ++i) FlyCoin(counter, counter + kPaidRise, static_cast<float>(i) * kPaidStagger);
}

void OpenCardPanelController::IncreaseGold(int value) {
  CountGold(value);
  const Vec2 source = GetNode().ToLocal(card->Position());
  const Vec2 counter = GetNode().ToLocal(goldTransform->Position());
  for (int i = 0; i < kCoinsWon; ++i) {
    // Spreads the starting points by up to 3 units on each axis around the card, so that the coins
    // do not leave as one stack.
    const Vec2 scatter{Random::Range(-kWonScatter, kWonScatter), Random::Range(-kWonScatter, kWonScatter)};
    FlyCoin(source + scatter * kPixelsPerUnit, counter, static_cast<float>(i) * kWonStagger);
  }
}

void OpenCardPanelController::CountGold(int change) {
  // Reads the balance again at the end, so that overlapping changes add up. With 1,000 gold, a
  // cost of 200 and a win of 500, the bookings give 800 and then 1,300. End values fixed at the
  // start would be 800 and 1,500, and the later one would overwrite the other.
  const auto book = [this, change] {
    User().SetGold(User().Gold() + change);
    goldTxt->SetText(User().Gold());
  };
  Tween::Value(this, User().Gold(), User().Gold() + change, kPaymentSeconds,
               [this](int gold) { goldTxt->SetText(gold); }, {.clock = Clock::Real, .onEnd = book});
}

void OpenCardPanelController::FlyCoin(Vec2 from, Vec2 to, float delay) {
  const Ref<Node> coin = Pools().SpawnUI(goldTemplate, this);
  // Set before the delayed tween, so a pooled coin waits at its starting point and not where its
  // last flight ended.
  coin->SetLocalPosition(from);
  // The callback holds its own `Ref` to the coin, and returns it to the pool once it has landed.
  Tween::LocalPosition(coin, Vec3(to, 0), kPaymentSeconds,
                       {.delay = delay, .clock = Clock::Real, .onEnd = [coin] { Pools().Despawn(coin); }});
}

}  // namespace qm
