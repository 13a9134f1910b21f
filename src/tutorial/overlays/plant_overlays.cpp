// The overlays that walk across the menu to care for a plant: reviving a dead one with the shop's free revival, and
// healing an injured one.
#include "cards/plant_cards.h"
#include "engine/scene/component_registry.h"
#include "menu/plant_detail/plant_detail.h"
#include "menu/plants/ingame_plant_tab_controller.h"
#include "menu/shell/left_menu.h"
#include "menu/shell/mng_menu.h"
#include "shop/shop_cards.h"
#include "tutorial/overlays/tutorial_overlay.h"

namespace qm {
namespace {

// The tab index handed to OnClickShop, so that the shop opens where the item step then looks for
// its free card.
constexpr int kShopItemsTab = 1;
// Waited before a layer appears and again before its hand, so a usual step takes 420 + 420 = 840
// ms from the tap to the hand.
constexpr int kStepMs = 420;

/// Over the map after a plant died: home, the shop's free revival, home again, the plants tab, the dead plant, and its
/// revival.
class RevivalPlantTutorialPanel final : public TutorialOverlay {
 public:
  static void Describe(Schema<RevivalPlantTutorialPanel>& schema) {
    using Self = RevivalPlantTutorialPanel;
    schema.Field("backlayer", &Self::backlayer).Field("shopTabLayer", &Self::shopTabLayer);
    schema.Field("shopItemLayer", &Self::shopItemLayer).Field("backLayer2", &Self::backLayer2);
    schema.Field("plantTabLayer", &Self::plantTabLayer).Field("selectPlantCardLayer", &Self::selectPlantCardLayer);
    schema.Field("revivalPlantLayer", &Self::revivalPlantLayer).Field("hands", &Self::hands);
    schema.Field("focusShopTabMask", &Self::focusShopTabMask).Field("focusShopTabBtn", &Self::focusShopTabBtn);
    schema.Field("focusPlantTabMask", &Self::focusPlantTabMask).Field("focusPlantTabBtn", &Self::focusPlantTabBtn);
    schema.Field("shopItemMask", &Self::shopItemMask).Field("shopItemBtn", &Self::shopItemBtn);
    schema.Field("plantMask", &Self::plantMask).Field("focusBtn", &Self::focusBtn);
    schema.Handler("OnClickBack", &Self::OnClickBack).Handler("OnClickShopTab", &Self::OnClickShopTab);
    schema.Handler("OnClickClaimItem", &Self::OnClickClaimItem).Handler("OnClickBackLayer2", &Self::OnClickBackLayer2);
    schema.Handler("OnClickPlantTab", &Self::OnClickPlantTab).Handler("OnClickPlantCard", &Self::OnClickPlantCard);
    schema.Handler("OnClickRevival", &Self::OnClickRevival);
  }

 private:
  static constexpr int kShortMs = 350, kPlantListMs = 820;

  // Only the hand of the first step is switched on from here. Unlike the later layers, backlayer
  // is never activated in code, so it has to be active in the template.
  void OnStart() override { ShowBackPanel(); }

  Task<> ShowBackPanel() { co_await ShowHand(0); }

  /// Shows a layer's hand a moment after the layer.
  Task<> ShowHand(size_t index) {
    co_await Delay(kStepMs);
    // The steps ask for the indices 0 to 6, and at() throws when one is missing. The list
    // therefore needs seven hands in step order: home, shop tab, item, home, plants tab, card,
    // revival.
    hands.at(index)->SetActive(true);
  }

  // The tap handlers share one pattern: hide the own layer, perform the real action, then bring up
  // the next step. A layer that stayed up would lie over the screen that the action opens.
  Task<> OnClickBack() {
    backlayer->SetActive(false);
    Menu().BackPreviousState();
    co_await ShowShopTabPanel();
  }

  Task<> ShowShopTabPanel() {
    co_await Delay(kStepMs);
    // Placed while the layer is still hidden, so that the cut-out is not seen jumping from its
    // place in the template to the tab.
    PlaceOnTab(*focusShopTabMask, *focusShopTabBtn, &LeftMenu::shopTab);
    shopTabLayer->SetActive(true);
    co_await ShowHand(1);
  }

  Task<> OnClickShopTab() {
    shopTabLayer->SetActive(false);
    Menu().OnClickShop(kShopItemsTab);
    co_await ShowShopItemTutPanel();
  }

  Task<> ShowShopItemTutPanel() {
    co_await Delay(kStepMs);
    // The assignment is meant: the card is kept for the tap that claims it. Without a card the
    // layer still appears, its pieces stay where the template put them, and the lesson can go on.
    if ((freeItem = FindFirst<ShopFreeItemCard>())) {
      // Comes before the fitting, so that the card is measured as it stands after this call.
      freeItem->ShowCard();
      FitOver(*shopItemMask, freeItem);
      FitOver(*shopItemBtn, freeItem);
    }
    shopItemLayer->SetActive(true);
    co_await ShowHand(2);
  }

  Task<> OnClickClaimItem() {
    // Hidden before the claim is awaited, so a second tap on this layer cannot start another claim
    // while the first one runs.
    shopItemLayer->SetActive(false);
    // A claim that fails lets the player go on all the same.
    if (freeItem) co_await freeItem->ClaimItemAsync();
    co_await ShowBackLayer2();
  }

  Task<> ShowBackLayer2() {
    co_await Delay(kShortMs);
    backLayer2->SetActive(true);
    co_await ShowHand(3);
  }

  Task<> OnClickBackLayer2() {
    backLayer2->SetActive(false);
    Menu().BackPreviousState();
    // Adds to the wait inside ShowPlantTabTutPanel: 350 + 420 = 770 ms pass before the tab layer
    // appears.
    co_await Delay(kShortMs);
    co_await ShowPlantTabTutPanel();
  }

  Task<> ShowPlantTabTutPanel() {
    co_await Delay(kStepMs);
    PlaceOnTab(*focusPlantTabMask, *focusPlantTabBtn, &LeftMenu::plantsTab);
    plantTabLayer->SetActive(true);
    co_await ShowHand(4);
  }

  Task<> OnClickPlantTab() {
    plantTabLayer->SetActive(false);
    Menu().OnClickPlantTab();
    co_await ShowSelectPlantTutPanel();
  }

  Task<> ShowSelectPlantTutPanel() {
    // The list is searched only after the tab has had this longer time to open. With the next
    // wait, the layer appears 820 + 420 = 1240 ms after the tap.
    co_await Delay(kPlantListMs);
    const auto list = FindFirst<IngamePlantTabController>();
    const auto card = list ? list->GetDeadPlant() : nullptr;
    // Stays null when there is no list or no dead plant in it. The fitting is then skipped and
    // Press does nothing, but the steps still follow one another.
    plantCard = card ? Ref<Node>(card->GetNode()) : nullptr;
    // The card is found before this wait and measured after it, which gives a list that is still
    // moving time to settle.
    co_await Delay(kStepMs);
    plantMask->SetActive(true);
    focusBtn->SetActive(true);
    if (plantCard) {
      FitOver(*plantMask, plantCard);
      FitOver(*focusBtn, plantCard);
    }
    selectPlantCardLayer->SetActive(true);
    co_await ShowHand(5);
  }

  Task<> OnClickPlantCard() {
    selectPlantCardLayer->SetActive(false);
    // Goes through the card's own button, so the detail opens just as it does for a player, and
    // OnClickRevival can find it later.
    Press(plantCard);
    co_await ShowRevivalTutPanel();
  }

  Task<> ShowRevivalTutPanel() {
    co_await Delay(kStepMs);
    revivalPlantLayer->SetActive(true);
    co_await ShowHand(6);
  }

  void OnClickRevival() {
    // Looked up at the tap, because the detail exists only once the card was pressed. If there is
    // none, the overlay closes all the same and does not trap the player.
    if (const auto detail = FindFirst<PlantDetail>()) detail->OnClickRevialByItem();
    OnClickClosePanel();
  }

  void OnClickClosePanel() { Close(); }

  Ref<Node> backlayer, shopTabLayer, shopItemLayer, backLayer2, plantTabLayer, selectPlantCardLayer, revivalPlantLayer;
  std::vector<Ref<Node>> hands;
  Ref<Node> focusShopTabMask, focusShopTabBtn, focusPlantTabMask, focusPlantTabBtn, shopItemMask, shopItemBtn;
  Ref<Node> plantMask, focusBtn;
  Ref<ShopFreeItemCard> freeItem;
  Ref<Node> plantCard;
};

/// Over the plants tab while a plant is hurt: the hurt plant's card, then its detail with the way to heal it.
class RegenPlantTutorialPanel final : public TutorialOverlay {
 public:
  static void Describe(Schema<RegenPlantTutorialPanel>& schema) {
    using Self = RegenPlantTutorialPanel;
    schema.Field("selectPlantCardLayer", &Self::selectPlantCardLayer).Field("regenPlantLayer", &Self::regenPlantLayer);
    schema.Field("plantMask", &Self::plantMask).Field("focusBtn", &Self::focusBtn);
    schema.Handler("OnClickPlantCard", &Self::OnClickPlantCard).Handler("OnClickClosePanel", &Self::OnClickClosePanel);
  }

 private:
  static constexpr float kShowSeconds = 0.5f;

  void OnStart() override { StartRoutine(Show()); }

  Routine Show() {
    co_await Seconds(kShowSeconds);
    // From here to the end nothing waits, so the layer and the fitted pieces come up together.
    selectPlantCardLayer->SetActive(true);
    const auto list = FindFirst<IngamePlantTabController>();
    const auto card = list ? list->GetInjuredPlant() : nullptr;
    plantMask->SetActive(true);
    focusBtn->SetActive(true);
    // Leaves plantCard null. The pieces keep their places in the template, and a tap still leads
    // on to regenPlantLayer.
    if (!card) co_return;
    plantCard = &card->GetNode();
    FitOver(*plantMask, plantCard);
    FitOver(*focusBtn, plantCard);
  }

  void OnClickPlantCard() {
    selectPlantCardLayer->SetActive(false);
    Press(plantCard);
    // Follows the press at once, without the pause that the revival lesson makes at this point.
    regenPlantLayer->SetActive(true);
  }

  void OnClickClosePanel() { Close(); }

  Ref<Node> selectPlantCardLayer, regenPlantLayer, plantMask, focusBtn;
  Ref<Node> plantCard;
};

}  // namespace

QM_COMPONENT(RevivalPlantTutorialPanel);
QM_COMPONENT(RegenPlantTutorialPanel);

}  // namespace qm
