/*
 * Shows the orbs and the pets of the storage in two tabs built alike. Each copies its records,
 * clamps the selected row to the new length and binds the cells; BindRow then shows the selected
 * row's details and makes a tap select its own row. Orbs are read from the cache at once, while
 * pets are awaited and fall back to the cache. The evolve popups call the loading method again
 * when they report back. Selection is kept as a row index, so it stays on the row and not on the
 * record when the list changes.
 */
#include "progression/storage/storage_equipment_tabs.h"

#include <algorithm>

#include "cards/reward_item.h"
#include "cards/skill_widgets.h"
#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menu/shell/mng_menu.h"
#include "progression/cards/storage_cards.h"
#include "progression/evolution/evolve_orb_panel_controller.h"
#include "progression/evolution/evolve_pet_panel_controller.h"
#include "ui/optimized_scroll_rect.h"

namespace qm {
namespace {

// Compared with "greater than" below: 3 stars still pass, 4 do not.
constexpr int kMostStarsToEvolve = 3;

// Lowest rarity first, and the stable sort keeps equal ones in their given order: rarities 2, 1, 2
// become 1, 2, 2 with the earlier 2 still ahead. The list is taken by value, so the caller's own
// is not reordered. No record may be null.
template <class Record>
RecordList<Record> ByRarity(RecordList<Record> records) {
  std::ranges::stable_sort(records, {}, [](const auto& record) { return record->rarity; });
  return records;
}

/// The list shrank under the selection: the last row takes it.
int Clamped(int index, size_t count) { return std::clamp(index, 0, std::max(0, static_cast<int>(count) - 1)); }

/// The card's tap selects its row, whichever record the recycled cell showed before.
void OnTap(Component& card, std::function<void()> select) {
  const auto button = card.Get<Button>();
  if (!button) return;
  // Cells are reused for other rows; without this a tap would also run the handler of the row
  // shown before.
  button->onClick.Clear();
  button->onClick.Connect(Ref<Object>(&card), std::move(select));
}

/// Binds a cell to row `index`: the row that is selected shows in the info, and a tap selects the cell's row.
template <class Card, class Tab>
void BindRow(Tab& tab, Card& card, int index, int& selectedIndex, const auto& record) {
  // Must come before ShowInfor, which reads the record back from the card.
  card.InitCard(record, {}, {});
  if (index == selectedIndex) {
    tab.ShowInfor(card);
  } else {
    tab.Unframe(card.GetNode());
  }
  // The row number is copied, but the tab and its selectedIndex are held by reference, so the tab
  // must outlive these handlers. The card is held by a Ref and may go first.
  OnTap(card, [&tab, &selectedIndex, card = Ref(&card), index] {
    if (!card) return;
    selectedIndex = index;
    tab.ShowInfor(*card);
  });
}

}  // namespace

QM_COMPONENT(StorageOrbTab);
QM_COMPONENT(StoragePetTab);

void StorageOrbTab::Describe(Schema<StorageOrbTab>& schema) {
  using Self = StorageOrbTab;
  schema.Base<StorageListTab>()
      .Field("orbCardTemplate", &Self::orbCardTemplate)
      .Field("quantityTxt", &Self::quantityTxt)
      .Field("useBtn", &Self::useBtn)
      .Field("evolBtn", &Self::evolBtn)
      .Field("evolveOrbPanel", &Self::evolveOrbPanel)
      .Handler("OnClickEvolveOrb", &Self::OnClickEvolveOrb)
      .Handler("OnClickUse", &Self::OnClickUse);
}

RecordList<OrbData> StorageOrbTab::SortedByRarity(RecordList<OrbData> orbs) { return ByRarity(std::move(orbs)); }

// An orb of rarity 3 with 4 stars hides the button, and so does any NFT. With rarity 2 and 4 stars
// the button shows, but OnClickEvolveOrb answers the tap with a notice. Up to 3 stars the button
// shows for every orb that is no NFT.
bool StorageOrbTab::ShowsEvolve(const OrbData& orb) {
  return !((orb.rarity > 2 && orb.star > kMostStarsToEvolve) || orb.isNFT);
}

// Binding no rows empties the list while the tab is hidden; InitOrbStorage must run again to fill
// it.
void StorageOrbTab::OnDisable() { scrollRect->Bind<OrbCardInStorage>(orbCardTemplate, 0, {}); }

void StorageOrbTab::InitOrbStorage() {
  SetActive(true);
  buttonState->SetActive(true);
  // A copy, so that the cache keeps its own order.
  itemsArray = *Database().orbs;
  if (!hasSort) {
    itemsArray = SortedByRarity(std::move(itemsArray));
    hasSort = true;
  }
  // Needed before the binding, which shows details only for the row equal to selectedIndex. With
  // index 4 and 3 rows left it becomes 2; with no rows it becomes 0.
  selectedIndex = Clamped(selectedIndex, itemsArray.size());
  if (itemsArray.empty()) {
    currentOrb = nullptr;
    ShowEmpty();
    quantityTxt->SetText(QuantityText(0));
  }
  BindCells();
}

void StorageOrbTab::BindCells() {
  scrollRect->Bind<OrbCardInStorage>(orbCardTemplate, itemsArray.size(),
                                     [this](OrbCardInStorage& card, int index) { OnUpdateItemInfo(card, index); });
}

void StorageOrbTab::OnUpdateItemInfo(OrbCardInStorage& card, int index) {
  BindRow(*this, card, index, selectedIndex, itemsArray.at(index));
}

void StorageOrbTab::ShowInfor(OrbCardInStorage& card) {
  FrameCard(card.GetNode());
  // Behind the card's tag, as on the pets.
  selectedFrame->SetAsFirstSibling();
  const auto& orb = card.GetOrbData();
  // The frame has moved by now, but currentOrb and the details stay as they were.
  if (!orb) return;
  currentOrb = orb;
  buttonState->SetActive(true);
  nameTxt->SetText(EscapeMarkup(orb->name));
  descriptionTxt->SetText(EscapeMarkup(orb->description));
  itemIcon->SetActive(true);
  itemIcon->InitData(orb->skinId, 0, orb->rarity, orb->star);
  useBtn->SetActive(orb->status != "used");
  evolBtn->SetActive(ShowsEvolve(*orb));
  // Each row is a single orb, so the count is fixed and not read from the record.
  quantityTxt->SetText(QuantityText(1));
}

void StorageOrbTab::OnClickEvolveOrb() {
  // A local owner keeps this orb alive and the same throughout, even if the selection changes
  // meanwhile.
  const std::shared_ptr<OrbData> orb = currentOrb;
  if (!orb) return;
  // Refused before the popup is made: 4 stars give the notice, 3 stars go on to the panel.
  if (orb->star > kMostStarsToEvolve) return Ui().ShowNotify(Localize("Error", "er_evol_orb_dapp"));
  if (const auto panel = Menu().ShowPopup(evolveOrbPanel)) {
    // The popup must contain this controller, as the result is used without a check. The callback
    // reads the cache again, so the list and the details reflect what it then holds.
    panel->GetInChildren<EvolveOrbPanelController>()->InitData(orb, [self = Ref(this)](auto) {
      if (self) self->InitOrbStorage();
    });
  }
}

void StorageOrbTab::OnClickUse() { Menu().OnClickPlantTab(); }

void StoragePetTab::Describe(Schema<StoragePetTab>& schema) {
  using Self = StoragePetTab;
  schema.Base<StorageListTab>()
      .Field("petCardTemplate", &Self::petCardTemplate)
      .Field("quantityTxt", &Self::quantityTxt)
      .Field("useBtn", &Self::useBtn)
      .Field("evolBtn", &Self::evolBtn)
      .Field("loadingPanel", &Self::loadingPanel)
      .Field("evolvePetPanel", &Self::evolvePetPanel)
      .Field("skillPanelTemplate", &Self::skillPanelTemplate)
      .Handler("OnClickEvolvePet", &Self::OnClickEvolvePet)
      .Handler("OnClickUse", &Self::OnClickUse);
}

RecordList<PetData> StoragePetTab::SortedByRarity(RecordList<PetData> pets) { return ByRarity(std::move(pets)); }

void StoragePetTab::OnDisable() {
  scrollRect->Bind<PetCardInStorage>(petCardTemplate, 0, {});
  // The panel is null until a pet has first been shown; it is hidden and kept for reuse.
  if (skillPanel) skillPanel->SetActive(false);
}

Task<> StoragePetTab::InitPetStorage() {
  const Ref self(this);
  const CoverScope cover(loadingPanel);
  SetActive(true);
  buttonState->SetActive(true);
  // The tab may go away during this wait, so self is tested before any member is used again.
  const SharedList<PetData> pets = co_await Database().GetPetsData();
  if (!self) co_return;
  // A null answer falls back to the cached pets. Either list is copied into the sort, so its
  // source keeps its order.
  petArray = SortedByRarity(pets ? *pets : *Database().pets);
  selectedIndex = Clamped(selectedIndex, petArray.size());
  if (petArray.empty()) {
    currentPet = nullptr;
    ShowEmpty();
    if (skillPanel) skillPanel->SetActive(false);
    quantityTxt->SetText(QuantityText(0));
  }
  // Runs for an empty list too, which removes the cells of the earlier one.
  BindCells();
}

void StoragePetTab::BindCells() {
  scrollRect->Bind<PetCardInStorage>(petCardTemplate, petArray.size(),
                                     [this](PetCardInStorage& card, int index) { OnUpdateItemInfo(card, index); });
}

void StoragePetTab::OnUpdateItemInfo(PetCardInStorage& card, int index) {
  BindRow(*this, card, index, selectedIndex, petArray.at(index));
}

void StoragePetTab::ShowInfor(PetCardInStorage& card) {
  FrameCard(card.GetNode());
  selectedFrame->SetAsFirstSibling();
  const auto& pet = card.GetPetData();
  if (!pet) return;
  currentPet = pet;
  buttonState->SetActive(true);
  nameTxt->SetText(EscapeMarkup(pet->name));
  // The skill panel hangs under this text's node and takes its place. Only the text is emptied,
  // since hiding the node would hide the panel with it.
  descriptionTxt->SetText("");
  InitSkillPanel(pet->skill);
  itemIcon->SetActive(true);
  itemIcon->InitData(pet->skinId, 0, pet->rarity, pet->star);
  useBtn->SetActive(pet->status != "used");
  evolBtn->SetActive(ShowsEvolve(*pet));
  quantityTxt->SetText(QuantityText(1));
}

void StoragePetTab::InitSkillPanel(const PetSkillData& skill) {
  // Created for the first pet shown and reused for every later one, which only gets its skills
  // filled in anew.
  if (!skillPanel) skillPanel = skillPanelTemplate.Instantiate(Ref(&descriptionTxt->GetNode()));
  skillPanel->SetActive(true);
  InitSkill(skill);
}

// Needs skillPanel to exist, which InitSkillPanel ensures just before. Either of the two widgets
// may be absent from the template and is then passed over.
void StoragePetTab::InitSkill(const PetSkillData& skill) {
  if (const auto active = skillPanel->GetInChildren<ActivePetSkillUI>()) active->InitSkill(skill.active);
  if (const auto passive = skillPanel->GetInChildren<PassivePetSkillUI>()) passive->InitSkill(skill.passive);
}

void StoragePetTab::OnClickEvolvePet() {
  const std::shared_ptr<PetData> pet = currentPet;
  if (!pet) return;
  if (pet->star > kMostStarsToEvolve) return Ui().ShowNotify(Localize("Error", "er_evol_orb_dapp"));
  if (const auto panel = Menu().ShowPopup(evolvePetPanel)) {
    // As with the orbs, the popup must hold its controller. The callback fetches the pets again
    // and does nothing if the tab has gone.
    panel->GetInChildren<EvolvePetPanelController>()->InitData(pet, [self = Ref(this)](auto) {
      if (self) self->InitPetStorage();
    });
  }
}

void StoragePetTab::OnClickUse() { Menu().OnClickPlantTab(); }

}  // namespace qm
