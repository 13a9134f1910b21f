/*
 * Lets the player choose how many crystals to merge, shows what that costs and sends the merge.
 * InitData draws what the crystal record tells, then waits for the server's condition; while there
 * is none, the count can change, but no cost is drawn and a tap on merge does nothing. A tap
 * checks the user's balance and starts the merge, offers gems for missing gold or leads to the
 * shop. The merge works on copies taken before its wait, books the cost when the answer comes, and
 * then rereads the crystals for the panel.
 */
#include "progression/storage/merge_crystal_panel_controller.h"

#include "cards/crystal_card_controller.h"
#include "core/audio_controller.h"
#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "data/player_analytics.h"
#include "data/records/pictures.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "engine/serial/record.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/shell/mng_menu.h"
#include "network/api_controller.h"

namespace qm {
namespace {

constexpr std::string_view kSource = "mergeCrystal";
constexpr int kShopGemsTab = 3;

constexpr int kProductDelayMilliseconds = 200;
constexpr int kFxMilliseconds = 500;
constexpr int kProductShownMilliseconds = 1000;

// The colour tag is left open for the caller: the held amount closes it before the slash, while a
// price is the end of its text.
std::string Colored(bool enough, const std::string& text) {
  return (enough ? " <color=#A2FF00>" : " <color=red>") + text;
}

}  // namespace

QM_COMPONENT(MergeCrystalPanelController);

void MergeCrystalPanelController::Describe(Schema<MergeCrystalPanelController>& schema) {
  using Self = MergeCrystalPanelController;
  schema.Base<Popup>()
      .Field("currentCrystalImg", &Self::currentCrystalImg)
      .Field("materialImg", &Self::materialImg)
      .Field("targetCrystalImg", &Self::targetCrystalImg)
      .Field("currentQuantityTxt", &Self::currentQuantityTxt)
      .Field("goldTxt", &Self::goldTxt)
      .Field("gemTxt", &Self::gemTxt)
      .Field("targetQuantityTxt", &Self::targetQuantityTxt)
      .Field("loadingPanel", &Self::loadingPanel)
      .Field("mergeBtn", &Self::mergeBtn)
      .Field("productCard", &Self::productCard)
      .Field("mergeFx", &Self::mergeFx);
  schema.Handler("IncreaseTargetCrystal", &Self::IncreaseTargetCrystal)
      .Handler("DecreaseTargetCrystal", &Self::DecreaseTargetCrystal)
      .Handler("Max", &Self::Max)
      .Handler("OnClickMerge", &Self::OnClickMerge);
}

Task<> MergeCrystalPanelController::InitData(std::shared_ptr<CrystalData> crystal, Action callback) {
  isMerge = false;
  data = std::move(crystal);
  mergeCallback = std::move(callback);
  TakeSnapshots();

  ShowTargetQuantity();
  currentQuantityTxt->SetText("x" + std::to_string(data->quantity));
  const Picture icon = CrystalIcon(data->color, data->type);
  currentCrystalImg->SetPicture(icon);
  materialImg->SetPicture(icon);
  if (const auto next = NextGrade(data->type)) targetType = *next;
  targetCrystalImg->SetPicture(CrystalIcon(data->color, targetType));

  // The condition is asked for by the grade that comes out, not by the one that is spent: for
  // shards, that of "crystal".
  co_await GetMergeCondition(targetType);
  if (!condition) co_return;
  maxValue = MaxMergeBatch(data->quantity, *condition, gold, gem);
  UpdateCondition();
}

Task<> MergeCrystalPanelController::GetMergeCondition(std::string type) {
  co_await Api().GetDataFromServer(Subdirectory::GetMergeCrystalCondition / type, [&](const std::string& answer) {
    auto received = ReadData<MergeCrytalConditionData>(answer);
    if (!received) return;
    // An unreadable answer returns before this, so the loading panel is not hidden and the
    // condition is left as it was.
    loadingPanel->SetActive(false);
    condition = std::move(received);
  });
}

// Reads the condition without testing it, so it may be called only once that is set.
void MergeCrystalPanelController::UpdateCondition() {
  // With 3 to merge at 10 each, 30 are needed; a player who holds 25 sees a red 25 before the /30
  // and cannot tap merge.
  const int needed = targetQuantity * condition->material.quantity;
  const bool enough = data->quantity >= needed;
  currentQuantityTxt->SetText(Colored(enough, std::to_string(data->quantity)) + "</color>/" + std::to_string(needed));

  const bool byGems = condition->gem > 0;
  // The parents are switched rather than the texts, so whatever else they hold goes with the price
  // that does not apply.
  gemTxt->GetNode().Parent()->SetActive(byGems);
  goldTxt->GetNode().Parent()->SetActive(!byGems);
  if (byGems) {
    const int cost = targetQuantity * condition->gem;
    gemTxt->SetText(Colored(gem >= cost, std::to_string(cost)));
    mergeBtn->SetInteractable(enough && gem >= cost && targetQuantity > 0);
  } else {
    const int cost = condition->gold * targetQuantity;
    goldTxt->SetText(Colored(gold >= cost, std::to_string(cost)));
    // Gold that is short is made up in gems when the merge is tapped.
    mergeBtn->SetInteractable(enough && targetQuantity > 0);
  }
}

void MergeCrystalPanelController::ShowTargetQuantity() {
  targetQuantityTxt->SetText("x" + std::to_string(targetQuantity));
}

// These copies serve the colours of the prices and the largest batch; a tap on merge reads the
// user's balance afresh.
void MergeCrystalPanelController::TakeSnapshots() {
  gold = User().Gold();
  gem = User().gem;
}

// The count has no upper bound here: once it needs more crystals than are held, UpdateCondition
// disables the merge button.
void MergeCrystalPanelController::IncreaseTargetCrystal() {
  ++targetQuantity;
  ShowTargetQuantity();
  if (condition) UpdateCondition();
}

void MergeCrystalPanelController::DecreaseTargetCrystal() {
  // The count may go down to 0, for which UpdateCondition disables the merge button, but not
  // below.
  if (targetQuantity == 0) return;
  --targetQuantity;
  ShowTargetQuantity();
  if (condition) UpdateCondition();
}

void MergeCrystalPanelController::Max() {
  targetQuantity = maxValue;
  ShowTargetQuantity();
  if (condition) UpdateCondition();
}

void MergeCrystalPanelController::OnClickMerge() {
  if (isMerge || !condition) return;
  // With a gem price of 0 the product is 0 as well, so a merge priced in gold passes on to the
  // check of its gold.
  if (User().gem < targetQuantity * condition->gem) {
    Ui().ShowTooltip(Localize("Common", "common_no_gem"));
    return Menu().OnClickShop(kShopGemsTab);
  }
  const int cost = targetQuantity * condition->gold;
  if (cost < User().Gold()) {
    MergeTask();
    return;
  }
  const int gemsNeeded = MngMenu::GemsForShortfall(cost, User().Gold());
  if (User().gem >= gemsNeeded) {
    // Nothing is sent yet: the merge starts from the conversion panel's callback, by which time
    // this panel may be gone.
    return Menu().ShowGemConversionPanel(User().Gold(), gemsNeeded, [panel = Ref(this)] {
      if (panel) panel->MergeTask();
    });
  }
  Ui().ShowTooltip(Localize("Common", "common_no_gold"));
  Menu().OnClickShop(kShopGemsTab);
}

Task<> MergeCrystalPanelController::MergeTask() {
  // Tested again because the conversion panel's callback comes here without passing through
  // OnClickMerge.
  if (isMerge) co_return;
  const Ref self(this);
  const BusyScope merging(isMerge);
  // What is sent, and what its answer books, whatever the panel shows by then.
  const MergeCrystalRequest request{.type = targetType, .color = data->color, .amount = targetQuantity};
  const MergeCrytalConditionData price = *condition;
  // The request names the grade that comes out, this record the one that goes in: 3 merged at 10
  // each spend 30 of the source type.
  const CrystalData spent{
      .type = data->type, .quantity = request.amount * price.material.quantity, .color = data->color};
  const Action callback = mergeCallback;

  co_await Api().PostDataToServer(Subdirectory::MergeCrystal, ToJson(request), [&](const std::string& text) {
    const auto answer = ReadAnswer<int>(text);
    if (!answer) {
      Log::Warning("The merge's answer could not be read");
      if (self) Close();
      return;
    }
    // An answer without its figure is a refusal, and costs nothing; a figure of 0 or less is a merge that failed and is
    // paid for.
    if (!answer->data) {
      if (self) Close();
      return;
    }
    if (*answer->data > 0) {
      // Only the display depends on the panel; the booking below goes on when it is gone or
      // closing.
      if (self && !IsClosing()) {
        productCard->Initdata(std::make_shared<CrystalData>(
            CrystalData{.type = request.type, .quantity = request.amount, .color = request.color}));
        // Not awaited, so the booking does not wait for the effect to end.
        OnMergeSuccessFx();
      }
    } else if (self) {
      Close();
    }
    // Booked from the copies, so a panel that has since been given other crystals or another count
    // does not change what is deducted.
    Database().SpentCrystal(spent);
    if (price.gem > 0) {
      const int gems = price.gem * request.amount;
      if (MngMenu::Instance) Menu().SpentGems(gems);
      User().gem -= gems;
      TrackingSpendCurrency("gem", gems);
    }
    if (price.gold > 0 && MngMenu::Instance) Menu().SpentGolds(price.gold * request.amount, kSource);
    if (callback) callback();
  });

  if (!self || IsClosing()) co_return;
  // Taken after the booking, so that the prices are coloured by the balance that is left.
  TakeSnapshots();
  // If the reread throws, data keeps the record from before, and the panel goes on with that.
  try {
    data = co_await Database().GetCrystal(data->type, data->color);
  } catch (const JsonError& error) {
    Log::Warning("The crystals could not be read: {}", error.what());
  }
  // The reread is a wait too, so the panel is tested a second time before its texts are set.
  if (!self || IsClosing()) co_return;
  currentQuantityTxt->SetText("x" + std::to_string(data->quantity));
  UpdateCondition();
}

// The stand is shown first, the effect follows after 200 ms at the card's place, and the card
// itself comes 500 ms later, when the effect is destroyed. After another 1000 ms, 1.7 seconds in
// all, both stand and card are hidden, ready for the next merge.
Task<> MergeCrystalPanelController::OnMergeSuccessFx() {
  Node& stand = *productCard->GetNode().Parent();
  stand.SetActive(true);
  co_await Delay(kProductDelayMilliseconds);
  // The effect is drawn in the canvas's own pixels, so it needs no scaling to the card.
  const Ref<Node> fx = mergeFx.Instantiate(Ref(&stand));
  fx->SetPosition(productCard->GetNode().Position());
  co_await Delay(kFxMilliseconds);
  fx->Destroy();
  productCard->SetActive(true);
  co_await Delay(kProductShownMilliseconds);
  stand.SetActive(false);
  productCard->SetActive(false);
}

void MergeCrystalPanelController::TrackingSpendCurrency(std::string_view currency, int value) {
  PlayerAnalytics::SpendCurrency(currency, value, kSource);
}

}  // namespace qm
