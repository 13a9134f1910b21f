/*
 * Lists what the farm has yielded and sends the player on to where the selected item is spent.
 * InitTab fetches the records and binds them to the recycling list, which fills its cells through
 * OnUpdateItemInfo. Binding row 0 selects it through ShowInfor, the method that taps also reach,
 * by way of the static signal that the cards share. ShowInfor stores the record in selectedItem,
 * which OnClickUsePiece reads later. The signal is connected in OnEnable and dropped in OnDisable.
 */
#include "progression/storage/storage_farm_tab.h"

#include "cards/card_parts.h"
#include "cards/reward_item.h"
#include "data/game_client_database.h"
#include "data/records/pictures.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/serial/record.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/shell/mng_menu.h"
#include "ui/distribute_image.h"
#include "ui/optimized_scroll_rect.h"

namespace qm {

QM_COMPONENT(FarmStorageItemCard);
QM_COMPONENT(StorageFarmTab);

void FarmStorageItemCard::Describe(Schema<FarmStorageItemCard>& schema) {
  schema.Field("iconImg", &FarmStorageItemCard::iconImg)
      .Field("topImg", &FarmStorageItemCard::topImg)
      .Field("bgImg", &FarmStorageItemCard::bgImg)
      .Field("quantityTxt", &FarmStorageItemCard::quantityTxt)
      .Field("nameTxt", &FarmStorageItemCard::nameTxt)
      .Handler("OnClickCard", &FarmStorageItemCard::OnClickCard);
}

// The item must not be null: its fields are read as soon as it is stored.
void FarmStorageItemCard::Initdata(std::shared_ptr<FarmItemStorageData> item) {
  data = std::move(item);
  nameTxt->SetText(EscapeMarkup(data->name));
  quantityTxt->SetText("x" + std::to_string(data->quantity));
  ShowIcon(*iconImg, RewardIcon(data->type));
  const int rarity = GetSpriteIndex(data->type);
  topImg->SetSpriteWithRare(rarity);
  bgImg->SetSpriteWithRare(rarity);
}

// Compares the first two characters, so a type that starts with "BP" gives 2 and one that starts
// with "SS" gives 5. A type shorter than that is taken whole and falls through to 1.
int FarmStorageItemCard::GetSpriteIndex(std::string_view type) {
  if (type == EnumName(FarmItemEnum::seed)) return 1;
  const std::string_view grade = type.substr(0, 2);
  if (grade == "BP") return 2;
  if (grade == "AP") return 3;
  if (grade == "SP") return 4;
  if (grade == "SS") return 5;
  return 1;
}

void StorageFarmTab::Describe(Schema<StorageFarmTab>& schema) {
  using Self = StorageFarmTab;
  schema.Base<StorageListTab>()
      .Field("cardTemplate", &Self::cardTemplate)
      .Field("quantityTxt", &Self::quantityTxt)
      .Field("loadingPanel", &Self::loadingPanel)
      .Field("useSeedBtn", &Self::useSeedBtn)
      .Field("usePieceBtn", &Self::usePieceBtn)
      .Handler("OnClickUseSeed", &Self::OnClickUseSeed)
      .Handler("OnClickUsePiece", &Self::OnClickUsePiece);
}

void StorageFarmTab::OnEnable() { FarmStorageItemCard::onClickFarmCard.Connect(this, &StorageFarmTab::ShowInfor); }

void StorageFarmTab::OnDisable() { FarmStorageItemCard::onClickFarmCard.Disconnect(this); }

Task<> StorageFarmTab::InitTab() {
  const Ref self(this);
  // Takes the cover down on the early return as well as at the end.
  const CoverScope cover(loadingPanel);
  SetActive(true);
  try {
    farmItemStorageDatas = co_await Database().GetFarmStorage();
  } catch (const JsonError& error) {
    Log::Warning("The farm's storage could not be read: {}", error.what());
    // An unreadable answer counts as an empty storage, so the rows of an earlier visit do not
    // stay.
    farmItemStorageDatas.clear();
  }
  if (!self) co_return;
  if (farmItemStorageDatas.empty()) {
    // Without a selection, OnClickUsePiece does nothing.
    selectedItem = nullptr;
    ShowEmpty();
    quantityTxt->SetText(QuantityText(0));
  }
  scrollRect->Bind<FarmStorageItemCard>(
      cardTemplate, farmItemStorageDatas.size(),
      [this](FarmStorageItemCard& card, int index) { OnUpdateItemInfo(card, index); });
}

void StorageFarmTab::OnUpdateItemInfo(FarmStorageItemCard& card, int index) {
  card.Initdata(farmItemStorageDatas.at(index));
  if (index == 0) return ShowInfor(card);
  FollowSelection(card.GetNode(), card.GetData() == selectedItem);
}

void StorageFarmTab::ShowInfor(FarmStorageItemCard& card) {
  // The signal is static and carries the taps of cards in other lists too; those are ignored here.
  if (!card.GetNode().IsWithin(scrollRect->GetNode())) return;
  FrameCard(card.GetNode());
  const auto& item = card.GetData();
  if (!item) return;
  selectedItem = item;
  // ShowEmpty may have switched off the button and the icon, so this method turns both on again.
  buttonState->SetActive(true);
  SwitchCombineBtnState(item->type);
  nameTxt->SetText(EscapeMarkup(item->name));
  descriptionTxt->SetText(EscapeMarkup(item->description));
  quantityTxt->SetText(QuantityText(item->quantity));
  itemIcon->SetActive(true);
  itemIcon->InitData(item->type, static_cast<float>(item->quantity), 0, 0);
}

void StorageFarmTab::SwitchCombineBtnState(std::string_view type) const {
  const bool isSeed = type == EnumName(FarmItemEnum::seed);
  useSeedBtn->SetActive(isSeed);
  usePieceBtn->SetActive(!isSeed);
}

void StorageFarmTab::OnClickUseSeed() { Menu().OnClickCraftingTab(0); }

void StorageFarmTab::OnClickUsePiece() {
  if (!selectedItem) return;
  Menu().OnClickPetHatch(EggGrade(selectedItem->type));
}

// "SS" has to be tested first, because the first letter alone would turn it into "S", the grade of
// an "SP" piece. "BP" gives "B", and an empty type gives an empty grade.
std::string StorageFarmTab::EggGrade(std::string_view type) {
  if (type.starts_with("SS")) return "SS";
  return std::string(type.substr(0, 1));
}

}  // namespace qm
