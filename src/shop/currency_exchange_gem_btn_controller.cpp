/*
 * Each time the button is enabled it asks the price of one gem and shows it, and sets the sale
 * badge from the configuration. The rate it keeps is what the exchange panel starts from.
 */
#include "shop/currency_exchange_gem_btn_controller.h"

#include <cmath>

#include "data/game_client_database.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/text.h"
#include "menu/shell/mng_menu.h"
#include "shop/currency_exchange_panel.h"

namespace qm {

std::string FormatRate(float rate) {
  constexpr size_t kLongestPlainRate = 4;
  const std::string plain = fmt::to_string(rate);
  // Whole rates stay plain at any length. 12.5 has four characters and stays; 1.912 has five and
  // becomes 1.91.
  return rate == std::floor(rate) || plain.size() <= kLongestPlainRate ? plain : fmt::format("{:.2f}", rate);
}

QM_COMPONENT(CurrencyExchangeGemBtnController);

void CurrencyExchangeGemBtnController::Describe(Schema<CurrencyExchangeGemBtnController>& schema) {
  using Self = CurrencyExchangeGemBtnController;
  schema.Field("gMoxaTxt", &Self::gMoxaTxt).Field("moxaSaleTxt", &Self::moxaSaleTxt);
  schema.Field("exchangePanel", &Self::exchangePanel).Handler("OnClickExchange", &Self::OnClickExchange);
}

void CurrencyExchangeGemBtnController::OnEnable() {
  // Not awaited, so the badge does not wait for the server.
  LoadRate();
  const int sale = Config().moxaSale;
  moxaSaleTxt->SetText(fmt::format("x{}%", sale));
  moxaSaleTxt->GetNode().Parent()->SetActive(sale > 0);
}

Task<> CurrencyExchangeGemBtnController::LoadRate() {
  // Without an answer the earlier rate and text stay.
  if (const std::optional<float> price = co_await AskGemPrice(1)) {
    rate = *price;
    gMoxaTxt->SetText(FormatRate(rate));
  }
}

void CurrencyExchangeGemBtnController::OnClickExchange() {
  exchangePanel.Instantiate<CurrencyExchangePanel>(Menu().OverlayCanvas())->InitWithRate(rate);
}

}  // namespace qm
