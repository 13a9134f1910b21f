// The overlay that walks from the map to a plant's first orb: home, the storage's orb boxes, opening one, the orbs,
// the plants, a plant without an orb, its first orb slot and the equip.
#include "cards/plant_cards.h"
#include "engine/scene/component_registry.h"
#include "menu/plants/ingame_plant_tab_controller.h"
#include "menu/shell/left_menu.h"
#include "menu/shell/mng_menu.h"
#include "progression/slots/orb_selector.h"
#include "progression/slots/orb_slot.h"
#include "progression/storage/storage_orb_box_tab.h"
#include "progression/storage/storage_ui.h"
#include "tutorial/overlays/tutorial_overlay.h"

namespace qm {
namespace {

// Leads the player through the menus as a chain of pairs: a tap handler hides its layer and
// performs the real menu action, then awaits a Show task that waits a little and reveals the next
// layer. Menu screens are looked up afresh when a step needs them, because the screens change
// along the way. Only the chosen plant's card is carried from one step to another. The equip tap
// ends the chain and closes the overlay.
class EquipOrbTutorialPanel final : public TutorialOverlay {
 public:
  static void Describe(Schema<EquipOrbTutorialPanel>& schema) {
    using Self = EquipOrbTutorialPanel;
    schema.Field("backlayer", &Self::backlayer).Field("inventoryTabLayer", &Self::inventoryTabLayer);
    schema.Field("openBoxLayer", &Self::openBoxLayer).Field("EquipTabLayer", &Self::EquipTabLayer);
    schema.Field("useOrbLayer", &Self::useOrbLayer).Field("selectPlantLayer", &Self::selectPlantLayer);
    schema.Field("selectOrbLayer", &Self::selectOrbLayer).Field("equipOrbLayer", &Self::equipOrbLayer);
    schema.Field("focusInventoryTabMask", &Self::focusInventoryTabMask);
    schema.Field("focusInventoryTabBtn", &Self::focusInventoryTabBtn);
    schema.Field("useOrbMask", &Self::useOrbMask).Field("useOrbBtn", &Self::useOrbBtn);
    schema.Field("plantMask", &Self::plantMask).Field("focusPlantBtn", &Self::focusPlantBtn);
    schema.Handler("OnClickBack", &Self::OnClickBack).Handler("OnClickInventoryTab", &Self::OnClickInventoryTab);
    schema.Handler("OnClickOpenBox", &Self::OnClickOpenBox).Handler("OnClickEquipmentTab", &Self::OnClickEquipmentTab);
    schema.Handler("OnClickUseOrb", &Self::OnClickUseOrb).Handler("OnClickPlantCard", &Self::OnClickPlantCard);
    schema.Handler("OnClickOrbSlot", &Self::OnClickOrbSlot).Handler("OnClickEquipOrb", &Self::OnClickEquipOrb);
  }

 private:
  static constexpr int kStepMs = 420, kStorageMs = 620, kShortMs = 220;

  Task<> OnClickBack() {
    backlayer->SetActive(false);
    Menu().BackPreviousState();
    co_await ShowInventoryPanel();
  }

  // The wait comes before the placement, so the storage tab is located after the menu has had 420
  // ms to go back.
  Task<> ShowInventoryPanel() {
    co_await Delay(kStepMs);
    PlaceOnTab(*focusInventoryTabMask, *focusInventoryTabBtn, &LeftMenu::storageTab);
    inventoryTabLayer->SetActive(true);
  }

  Task<> OnClickInventoryTab() {
    inventoryTabLayer->SetActive(false);
    // The storage's opening is awaited first, so the 620 ms before the next layer count from its
    // end and not from the tap.
    co_await Menu().OpenOrbBoxStorage();
    co_await ShowOpenBoxTutPanel();
  }

  Task<> ShowOpenBoxTutPanel() {
    co_await Delay(kStorageMs);
    openBoxLayer->SetActive(true);
  }

  Task<> OnClickOpenBox() {
    openBoxLayer->SetActive(false);
    if (const auto boxes = FindFirst<StorageOrbBoxTab>()) boxes->OnClickOpenBox();
    co_await ShowOrbTabPanel();
  }

  Task<> ShowOrbTabPanel() {
    co_await Delay(kStepMs);
    EquipTabLayer->SetActive(true);
  }

  Task<> OnClickEquipmentTab() {
    EquipTabLayer->SetActive(false);
    co_await ShowUseOrbPanel();
  }

  // Switches the storage to its equipment tab itself, since the tap handler only hid the layer.
  // The first wait precedes the switch and the second gives the page time to appear before its
  // button is sought, so the layer shows about 440 ms after the tap.
  Task<> ShowUseOrbPanel() {
    co_await Delay(kShortMs);
    if (const auto storage = FindFirst<StorageUI>()) storage->OnClickEquipmentTab();
    co_await Delay(kShortMs);
    // Where the storage brings no page of orbs, the way to the plants is the way out of the storage.
    Ref<Node> use = OrbPageUse();
    if (!use) use = TutorialFocus::FindVisible(kWayOut);
    if (use) {
      FitOver(*useOrbMask, use);
      FitOver(*useOrbBtn, use);
    }
    useOrbLayer->SetActive(true);
  }

  Task<> OnClickUseOrb() {
    useOrbLayer->SetActive(false);
    // Looks for the button again instead of keeping the one the mask was fitted to, as the page
    // may have changed before the tap. Without it the plant tab is opened directly, so both
    // branches lead on to choosing a plant.
    if (const auto use = OrbPageUse()) {
      Press(use);
    } else {
      Menu().OnClickPlantTab();
    }
    co_await ShowSelectPlantPanel1();
  }

  // Finds a plant without an orb and keeps its card's node for the tap that follows. The card is
  // chosen after the first wait and measured after the second, which leaves the list time to
  // settle.
  Task<> ShowSelectPlantPanel1() {
    co_await Delay(kShortMs);
    const auto list = FindFirst<IngamePlantTabController>();
    const auto card = list ? list->GetUnequipOrbPlant() : nullptr;
    // A missing list and a list with no such plant both end as null here. The mask and button are
    // then still shown, but stay where they were.
    plantCard = card ? Ref<Node>(card->GetNode()) : nullptr;
    co_await Delay(kShortMs);
    plantMask->SetActive(true);
    focusPlantBtn->SetActive(true);
    if (plantCard) {
      FitOver(*plantMask, plantCard);
      FitOver(*focusPlantBtn, plantCard);
    }
    selectPlantLayer->SetActive(true);
  }

  Task<> OnClickPlantCard() {
    selectPlantLayer->SetActive(false);
    Press(plantCard);
    co_await ShowSelectOrbTutPanel();
  }

  Task<> ShowSelectOrbTutPanel() {
    co_await Delay(kStepMs);
    selectOrbLayer->SetActive(true);
  }

  Task<> OnClickOrbSlot() {
    selectOrbLayer->SetActive(false);
    // The slot is sought at the tap, not when the layer appears, so slots that the plant's page
    // creates in between are found. It takes the first one found.
    if (const auto slot = FindFirst<OrbSlot>()) slot->OnSelect();
    co_await ShowEquipOrbPanel();
  }

  Task<> ShowEquipOrbPanel() {
    co_await Delay(kStepMs);
    equipOrbLayer->SetActive(true);
  }

  // Closes the overlay even when no orb detail is found, so the last step cannot keep the player
  // in the tutorial.
  void OnClickEquipOrb() {
    equipOrbLayer->SetActive(false);
    if (const auto detail = FindFirst<OrbDetailController>()) detail->OnClickEquip();
    OnClickClosePanel();
  }

  void OnClickClosePanel() { Close(); }

  /// The use button of the storage's page of orbs, while it is shown.
  static Ref<Node> OrbPageUse() { return TutorialFocus::FindVisible(kOrbPageUse); }
  // These must match the menu's node names. If the first finds nothing, the code takes it that
  // there is no page of orbs and goes by way of the plant tab.
  static constexpr std::string_view kOrbPageUse = "orbs/action", kWayOut = "topBar/back";

  Ref<Node> backlayer, inventoryTabLayer, openBoxLayer, EquipTabLayer, useOrbLayer, selectPlantLayer, selectOrbLayer;
  Ref<Node> equipOrbLayer;
  Ref<Node> focusInventoryTabMask, focusInventoryTabBtn, useOrbMask, useOrbBtn, plantMask, focusPlantBtn;
  // Set in ShowSelectPlantPanel1 and pressed in OnClickPlantCard, so the card pressed is the one
  // that was pointed at.
  Ref<Node> plantCard;
};

}  // namespace

QM_COMPONENT(EquipOrbTutorialPanel);

}  // namespace qm
