#pragma once

#include "ui/popup.h"

namespace qm {

class Button;
class Text;

/// A price in tokens, as the server names it.
struct ExchangeRateData {
  static void Describe(Schema<ExchangeRateData>& schema);

  float gmoxa = 0;
};

/// A trade of tokens for gems, as it was sent.
struct GMoxaToGemData {
  static void Describe(Schema<GMoxaToGemData>& schema);

  int gem = 0;
  float gmoxa = 0;
};

/// The server's answer to one.
struct ExchangeGemData {
  static void Describe(Schema<ExchangeGemData>& schema);

  bool result = false;
  float gem = 0;
};

/// Tells the analytics of a trade of tokens: what it brought, under the name of gems, and the tokens that it took.
void TrackTokenTrade(int gained, float tokens);

/// What that many gems cost in tokens; nothing when the server does not say.
Task<std::optional<float>> AskGemPrice(int gems);

/// Sells gems for the token currency. It offers the server the price that the server last named, and the server turns
/// down a trade whose price no longer holds.
class CurrencyExchangePanel : public Popup {
 public:
  static void Describe(Schema<CurrencyExchangePanel>& schema);

  /// The rate is in tokens for one gem.
  void InitWithRate(float tokensPerGem);

 protected:
  /// Books the trade in the menu. Runs also when the panel has closed meanwhile.
  virtual void HandleResponeData(const GMoxaToGemData& trade, const std::string& response);

 private:
  Task<> OnChangeGemQuantity(std::string text);
  Task<> OnExchangeGem();
  int GemCount() const;
  void ShowCost(float tokens);

  Ref<Text> gemTxt, gMoxaTxt;
  Ref<Button> confirmBtn;

  float rate = 1.912f;
  /// The price that a trade would offer.
  float currGmoxa = 0;
  bool hasExchange = false;
};

}  // namespace qm
