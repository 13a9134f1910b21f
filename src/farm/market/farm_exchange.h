#pragma once

#include "engine/draw/picture.h"
#include "shop/currency_exchange_gem_btn_controller.h"
#include "shop/currency_exchange_panel.h"
#include "ui/popup.h"

namespace qm {

class Button;
class Image;
class Text;
struct TypeValueData;

/// Shows the sale badge over an exchange button while the server runs a sale, and leaves it as it is otherwise.
void ShowFarmSale(const Ref<Text>& badge);

/// Books a trade of tokens that the server has settled: the farm's reward panel shows what it brought, and the tokens
/// leave through the resource bar. A trade settled after the farm has gone is fetched with the player's record.
void BookFarmTrade(std::shared_ptr<TypeValueData> gained, float tokens);

/// A button of the farm that sells water or spin turns for tokens. It asks what one costs each time it appears.
class FarmExchangeController : public Component {
 public:
  static void Describe(Schema<FarmExchangeController>& schema);

  Task<> GetExchangeRateAsync();
  void OnClickExchange();

 private:
  void OnEnable() override;

  /// "water" or "spinTurn".
  std::string exchangeType;
  Ref<Text> gMoxaTxt, moxaSaleTxt;
  Template exchangePanel;
  /// Tokens for one. Until the server names it, the scene's.
  float rate = 0;
};

/// How many of the resource to buy, at the button's rate. It is made for each opening.
class FarmExchangePanelController : public Popup {
 public:
  static void Describe(Schema<FarmExchangePanelController>& schema);

  static constexpr int MIN_RESOURCE = 10;

  /// Starts from the quantity that the panel shows.
  void InitWithRate(float tokensEach, std::string type);
  /// "spinTurn" shows the first picture, "water" the second; anything else leaves the one shown.
  void InitResourceIcon(std::string_view type);
  /// A text that is not a whole number changes nothing.
  void OnExchangeResourceQuantity(std::string resourceQuantityTxt);
  /// Enabled for at least the fewest, when the tokens cover them.
  void UpdateConfirmBtnStatus(int resource);
  /// Ignored while a purchase is under way.
  void OnExchangeResource();

 private:
  Task<> ExchangeResourceTask();
  void ShowTotal(float tokens);
  static void HandleAnswer(const std::string& type, int quantity, const std::string& answer);

  Ref<Text> gMoxaTxt, resourceTxt;
  Ref<Button> confirmBtn;
  Ref<Image> resouceIcon;
  /// Spin turns first, water second.
  std::vector<Picture> resouceSprites;

  float rate = 1.912f;
  /// The rate as it was received.
  float currGmoxa = 0;
  bool hasExchange = false;
  std::string exchangeType;
  int resourceQuantity = 0;
};

/// The farm's button for gems, which opens the farm's own exchange panel.
class FarmCurrencyExchangeBtn : public CurrencyExchangeGemBtnController {
 public:
  static void Describe(Schema<FarmCurrencyExchangeBtn>& schema);

 private:
  void OnEnable() override;
  void OnClickExchange() override;
};

/// The exchange of tokens for gems, booked on the farm rather than in the menu.
class FarmCurrencyExchangePanel : public CurrencyExchangePanel {
 public:
  static void Describe(Schema<FarmCurrencyExchangePanel>& schema);

 protected:
  void HandleResponeData(const GMoxaToGemData& exchangeRq, const std::string& response) override;
};

}  // namespace qm
