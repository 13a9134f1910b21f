/*
 * Trades tokens for gems at a price the server quotes. Typing a quantity shows an estimate from
 * the rate at once, then replaces it with the server's price for that quantity, which currGmoxa
 * keeps. Confirming sends the quantity and that price, and only an accepted answer changes the
 * balances. AskGemPrice and TrackTokenTrade keep no state of the panel and can be used without it.
 */
#include "shop/currency_exchange_panel.h"

#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "data/player_analytics.h"
#include "data/records/items/rewards.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menu/shell/mng_menu.h"
#include "network/api_controller.h"

namespace qm {
namespace {

constexpr int kFewestGems = 100;
/// Gives the price of the last keystroke a moment to arrive.
constexpr int kTradeDelayMilliseconds = 100;
constexpr char kTrackingName[] = "moxa_to_gem";

}  // namespace

void ExchangeRateData::Describe(Schema<ExchangeRateData>& schema) { schema.Field("gmoxa", &ExchangeRateData::gmoxa); }

void GMoxaToGemData::Describe(Schema<GMoxaToGemData>& schema) {
  schema.Field("gem", &GMoxaToGemData::gem).Field("gmoxa", &GMoxaToGemData::gmoxa);
}

void ExchangeGemData::Describe(Schema<ExchangeGemData>& schema) {
  schema.Field("result", &ExchangeGemData::result).Field("gem", &ExchangeGemData::gem);
}

void TrackTokenTrade(int gained, float tokens) {
  PlayerAnalytics::EarnCurrency("gem", gained, kTrackingName);
  // Tokens are reported in whole numbers, cut and not rounded: 191.2 counts as 191.
  PlayerAnalytics::SpendCurrency("moxa", static_cast<int>(tokens), kTrackingName);
}

Task<std::optional<float>> AskGemPrice(int gems) {
  // Stays empty when the callback does not run or the answer cannot be read, which callers must
  // check.
  std::optional<float> price;
  co_await Api().GetDataFromServer(Subdirectory::GetExchangeRate / gems, [&](const std::string& answer) {
    if (const auto quote = ReadData<ExchangeRateData>(answer)) price = quote->gmoxa;
  });
  co_return price;
}

QM_COMPONENT(CurrencyExchangePanel);

void CurrencyExchangePanel::Describe(Schema<CurrencyExchangePanel>& schema) {
  using Self = CurrencyExchangePanel;
  schema.Base<Popup>().Field("gemTxt", &Self::gemTxt).Field("gMoxaTxt", &Self::gMoxaTxt);
  schema.Field("confirmBtn", &Self::confirmBtn);
  schema.Handler("OnChangeGemQuantity", &Self::OnChangeGemQuantity).Handler("OnExchangeGem", &Self::OnExchangeGem);
}

void CurrencyExchangePanel::InitWithRate(float tokensPerGem) {
  rate = currGmoxa = tokensPerGem;
  ShowCost(rate * static_cast<float>(GemCount()));
}

// Text that is not a number counts as 0 gems.
int CurrencyExchangePanel::GemCount() const { return ParseInt(gemTxt->GetText()).value_or(0); }

void CurrencyExchangePanel::ShowCost(float tokens) { gMoxaTxt->SetText(fmt::to_string(tokens)); }

Task<> CurrencyExchangePanel::OnChangeGemQuantity(std::string text) {
  const std::optional<int> count = ParseInt(text);
  if (!count) co_return;
  // Must be set before the request: GemCount reads this text, both to recognise a late answer and
  // to fill in the trade.
  gemTxt->SetText(std::move(text));
  // At a rate of 1.912, 100 gems show 191.2 until the server's price arrives.
  ShowCost(rate * static_cast<float>(*count));
  // 99 gems disable the button, 100 enable it.
  confirmBtn->SetInteractable(*count >= kFewestGems);

  const std::optional<float> price = co_await AskGemPrice(*count);
  // Answers may overtake each other while the player types on.
  if (!price || GemCount() != *count) co_return;
  currGmoxa = *price;
  ShowCost(currGmoxa);
}

Task<> CurrencyExchangePanel::OnExchangeGem() {
  if (hasExchange || IsClosing()) co_return;
  const BusyScope busy(hasExchange);
  co_await Delay(kTradeDelayMilliseconds);
  // Fixes quantity and price before sending, so that typing during the request cannot change what
  // is booked afterwards.
  const GMoxaToGemData trade{.gem = GemCount(), .gmoxa = currGmoxa};
  co_await Api().PostDataToServer(Subdirectory::ExchangeGem, ToJson(trade),
                                  [&](const std::string& answer) { HandleResponeData(trade, answer); });
}

void CurrencyExchangePanel::HandleResponeData(const GMoxaToGemData& trade, const std::string& response) {
  const auto outcome = ReadData<ExchangeGemData>(response);
  // An unreadable answer changes no balance and shows no error.
  if (!outcome) return;
  if (!outcome->result) return Ui().ShowError("er_change_rate");

  // Books the gems that the server names, not those asked for, and drops any fraction.
  const int gems = static_cast<int>(outcome->gem);
  if (MngMenu::Instance) {
    // With a menu the gems arrive through its reward queue; without one they are added straight to
    // the user's record.
    Menu().QueueReward({std::make_shared<TypeValueData>("gem", gems)});
    Menu().DecreaseGMoxa(trade.gmoxa);
  } else {
    User().gem += gems;
  }
  User().gmoxa -= trade.gmoxa;
  TrackTokenTrade(gems, trade.gmoxa);
}

}  // namespace qm
