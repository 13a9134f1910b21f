#pragma once

#include "engine/scene/template.h"

namespace qm {

class Text;

/// A rate as it is, or with two decimals when it would be longer: "2", "1.5", "1.91".
std::string FormatRate(float rate);

/// Shows what a gem costs in tokens, which it asks each time it appears, and opens the exchange.
class CurrencyExchangeGemBtnController : public Component {
 public:
  static void Describe(Schema<CurrencyExchangeGemBtnController>& schema);

 protected:
  void OnEnable() override;
  Task<> LoadRate();
  virtual void OnClickExchange();

  Ref<Text> gMoxaTxt;
  /// Lies in the badge that a sale shows.
  Ref<Text> moxaSaleTxt;
  Template exchangePanel;
  float rate = 0;
};

}  // namespace qm
