/*
 * Sells water, spin turns and gems for tokens on the farm. A button asks for its price whenever it
 * is enabled and hands the rate it holds to the panel that it opens; the panel works out the
 * total, sends the purchase and reads the answer. All three kinds of trade end in BookFarmTrade,
 * which updates the farm on screen or, without it, reloads the player's record.
 */
#include "farm/market/farm_exchange.h"

#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "data/records/items/rewards.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "farm/farm_reward_panel_controller.h"
#include "farm/farming_manager.h"
#include "network/api_controller.h"
#include "ui/guards.h"

namespace qm {
namespace {

/// Gives the last keystroke a moment to settle.
constexpr int kPurchaseDelayMilliseconds = 100;

}  // namespace

void ShowFarmSale(const Ref<Text>& badge) {
  const int sale = Config().moxaSale;
  if (sale <= 0) return;
  // The badge's parent is switched on, so that whatever frames the text appears with it. A sale of
  // 20 reads "x20%".
  badge->GetNode().Parent()->SetActive(true);
  badge->SetText(fmt::format("x{}%", sale));
}

void BookFarmTrade(std::shared_ptr<TypeValueData> gained, float tokens) {
  // Read before the pointer is moved into the panel's list below, after which gained is null. The
  // cast drops a fraction.
  const int whole = static_cast<int>(gained->value);
  const auto panel = FindFirst<FarmRewardPanelController>();
  // Both are needed: the panel to show the gain, and the manager because Farm() dereferences the
  // instance. With either gone, nothing is deducted here and the reload takes over.
  if (panel && FarmingManager::Instance()) {
    panel->InitData({std::move(gained)}, nullptr, {});
    Farm().UseGMoxa(tokens);
  } else {
    Database().LoadStartData();
  }
  TrackTokenTrade(whole, tokens);
}

// The resource buttons
// -------------------------------------------------------------------------------------------------

QM_COMPONENT(FarmExchangeController);

void FarmExchangeController::Describe(Schema<FarmExchangeController>& schema) {
  using Self = FarmExchangeController;
  schema.Field("exchangeType", &Self::exchangeType).Field("gMoxaTxt", &Self::gMoxaTxt);
  schema.Field("moxaSaleTxt", &Self::moxaSaleTxt).Field("exchangePanel", &Self::exchangePanel);
  schema.Field("rate", &Self::rate).Handler("OnClickExchange", &Self::OnClickExchange);
}

void FarmExchangeController::OnEnable() {
  GetExchangeRateAsync();
  ShowFarmSale(moxaSaleTxt);
}

Task<> FarmExchangeController::GetExchangeRateAsync() {
  // Without a readable quote the rate and its label stay as they were, so a click before the
  // answer opens the panel at the rate held then.
  co_await Api().PostDataToServer(Subdirectory::FarmExchange / exchangeType, std::nullopt,
                                  [&](const std::string& answer) {
                                    const auto quote = ReadData<ExchangeRateData>(answer);
                                    if (!quote) return;
                                    rate = quote->gmoxa;
                                    gMoxaTxt->SetText(FormatRate(rate));
                                  });
}

void FarmExchangeController::OnClickExchange() {
  OpenOnFarm<FarmExchangePanelController>(exchangePanel)->InitWithRate(rate, exchangeType);
}

// The purchase panel
// -------------------------------------------------------------------------------------------------

QM_COMPONENT(FarmExchangePanelController);

void FarmExchangePanelController::Describe(Schema<FarmExchangePanelController>& schema) {
  using Self = FarmExchangePanelController;
  schema.Base<Popup>().Field("gMoxaTxt", &Self::gMoxaTxt).Field("resourceTxt", &Self::resourceTxt);
  schema.Field("confirmBtn", &Self::confirmBtn).Field("resouceIcon", &Self::resouceIcon);
  schema.Field("resouceSprites", &Self::resouceSprites);
  schema.Handler("OnExchangeResourceQuantity", &Self::OnExchangeResourceQuantity);
  schema.Handler("OnExchangeResource", &Self::OnExchangeResource);
}

// The quantity has to be stored before the last call, because UpdateConfirmBtnStatus works out the
// cost from the field. A shown text that does not parse counts as 0, which keeps the button
// disabled. With a rate of 0.5 and "20" in the field, the total reads 10.
void FarmExchangePanelController::InitWithRate(float tokensEach, std::string type) {
  rate = currGmoxa = tokensEach;
  exchangeType = std::move(type);
  resourceQuantity = ParseInt(resourceTxt->GetText()).value_or(0);
  ShowTotal(rate * static_cast<float>(resourceQuantity));
  InitResourceIcon(exchangeType);
  UpdateConfirmBtnStatus(resourceQuantity);
}

void FarmExchangePanelController::InitResourceIcon(std::string_view type) {
  if (type == "spinTurn") resouceIcon->SetPicture(resouceSprites.at(0));
  if (type == "water") resouceIcon->SetPicture(resouceSprites.at(1));
}

void FarmExchangePanelController::ShowTotal(float tokens) { gMoxaTxt->SetText(fmt::to_string(tokens)); }

void FarmExchangePanelController::OnExchangeResourceQuantity(std::string resourceQuantityTxt) {
  const std::optional<int> quantity = ParseInt(resourceQuantityTxt);
  if (!quantity) return;
  resourceQuantity = *quantity;
  resourceTxt->SetText(std::move(resourceQuantityTxt));
  ShowTotal(rate * static_cast<float>(resourceQuantity));
  UpdateConfirmBtnStatus(resourceQuantity);
}

void FarmExchangePanelController::UpdateConfirmBtnStatus(int resource) {
  // Both bounds are inclusive: at a rate of 1.5, 10 units need 15 tokens, and 9 are refused
  // whatever the balance.
  confirmBtn->SetInteractable(resource >= MIN_RESOURCE && User().gmoxa >= rate * static_cast<float>(resourceQuantity));
}

void FarmExchangePanelController::OnExchangeResource() {
  if (!hasExchange) ExchangeResourceTask();
}

Task<> FarmExchangePanelController::ExchangeResourceTask() {
  // A local of the coroutine, so it spans the delay and the request, and hasExchange keeps
  // OnExchangeResource from starting a second purchase meanwhile.
  const BusyScope busy(hasExchange);
  co_await Delay(kPurchaseDelayMilliseconds);
  // What the reward shows is what was asked for, whatever the field says by the time the answer comes.
  const TypeAmountData purchase{.type = exchangeType, .amount = resourceQuantity};
  co_await Api().PostDataToServer(Subdirectory::FarmBuyResource, ToJson(purchase), [&](const std::string& answer) {
    HandleAnswer(purchase.type, purchase.amount, answer);
  });
}

// Being static, it relies on nothing that the panel holds. The tokens booked are the figure in the
// answer and not the panel's total; an unreadable answer is reported as a changed rate, with
// nothing booked.
void FarmExchangePanelController::HandleAnswer(const std::string& type, int quantity, const std::string& answer) {
  const auto settled = ReadData<ExchangeRateData>(answer);
  if (!settled) return Ui().ShowError("er_change_rate");
  BookFarmTrade(std::make_shared<TypeValueData>(type, quantity), settled->gmoxa);
}

// The gem button and its panel
// -------------------------------------------------------------------------------------------------

QM_COMPONENT(FarmCurrencyExchangeBtn);
QM_COMPONENT(FarmCurrencyExchangePanel);

void FarmCurrencyExchangeBtn::Describe(Schema<FarmCurrencyExchangeBtn>& schema) {
  schema.Base<CurrencyExchangeGemBtnController>();
}

void FarmCurrencyExchangeBtn::OnEnable() {
  LoadRate();
  ShowFarmSale(moxaSaleTxt);
}

void FarmCurrencyExchangeBtn::OnClickExchange() {
  OpenOnFarm<CurrencyExchangePanel>(exchangePanel)->InitWithRate(rate);
}

void FarmCurrencyExchangePanel::Describe(Schema<FarmCurrencyExchangePanel>& schema) {
  schema.Base<CurrencyExchangePanel>();
}

void FarmCurrencyExchangePanel::HandleResponeData(const GMoxaToGemData& exchangeRq, const std::string& response) {
  const auto outcome = ReadData<ExchangeGemData>(response);
  if (!outcome) return;
  if (!outcome->result) return Ui().ShowError("er_change_rate");
  // Gems are cut to a whole number, 12.9 becoming 12. The tokens come from the request here,
  // whereas FarmExchangePanelController takes them from the answer.
  BookFarmTrade(std::make_shared<TypeValueData>("gem", static_cast<int>(outcome->gem)), exchangeRq.gmoxa);
}

}  // namespace qm
