/*
 * Turns the pieces of one egg grade into a pet and shows the odds beforehand. InitData loads the
 * farm storage and the rates, then selects the egg of the requested grade, which redraws the piece
 * counts, the odds, the button and the egg. A hatch sends the grade to the server; the pet in the
 * answer is added to the database, one piece of each kind is taken off, and a reward panel opens.
 * The piece widgets read their counts from the database's farm items, so the storage must be
 * loaded before an egg is selected.
 */
#include "progression/lab/hatching/pet_hatch_controller.h"

#include <fmt/format.h>

#include "cards/card_parts.h"
#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "engine/base/enum_names.h"
#include "engine/scene/component_registry.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/shell/mng_menu.h"
#include "network/api_controller.h"
#include "network/envelope.h"
#include "network/subdirectory.h"
#include "progression/lab/hatching/pet_reward_panel.h"
#include "ui/buttons.h"

namespace qm {
namespace {

/// Hides the text's parent for a chance of none.
void ShowRate(Text& text, int rate) {
  // The whole parent is switched, so whatever else lies under it goes with the number. A rate of
  // 35 reads "35%"; at 0 the old text stays, but hidden.
  text.GetNode().Parent()->SetActive(rate > 0);
  if (rate > 0) text.SetText(fmt::format("{}%", rate));
}

}  // namespace

std::string PieceId(PieceType type, PieceOrder order) {
  // Joins the name of the grade with the number of the order: CPiece and ThirdPiece give
  // "CPiece3". Farm items and piece pictures are both looked up by this text, so a renamed
  // enumerator would break both.
  return fmt::format("{}{}", EnumName(type), static_cast<int>(order));
}

QM_COMPONENT(EggHatchItemBtn);
QM_COMPONENT(PieceQuantity);
QM_COMPONENT(PetHatchController);

void CraftingPetRateData::Describe(Schema<CraftingPetRateData>& schema) {
  using Self = CraftingPetRateData;
  schema.Field("type", &Self::type)
      .Field("common", &Self::common)
      .Field("uncommon", &Self::uncommon)
      .Field("rare", &Self::rare)
      .Field("mythic", &Self::mythic)
      .Field("legend", &Self::legend);
}

void EggHatchItemBtn::Describe(Schema<EggHatchItemBtn>& schema) {
  schema.Field("type", &EggHatchItemBtn::type).Field("pieceType", &EggHatchItemBtn::pieceType);
}

void PieceQuantity::Describe(Schema<PieceQuantity>& schema) {
  schema.Field("pieceOrder", &PieceQuantity::pieceOrder)
      .Field("quantityTxt", &PieceQuantity::quantityTxt)
      .Field("pieceImg", &PieceQuantity::pieceImg)
      .Field("pieceIcons", &PieceQuantity::pieceIcons);
}

void PieceQuantity::InitPiece(PieceType type) {
  const std::string id = PieceId(type, pieceOrder);
  quantityTxt->SetText(std::to_string(Database().GetFarmItem(id)->quantity));
  // An id without a picture leaves the former one in place.
  if (const auto icon = GetPieceIcon(id)) ShowIcon(*pieceImg, *icon);
}

bool PieceQuantity::HasEnoughPiece(PieceType type) const {
  return Database().GetFarmItem(PieceId(type, pieceOrder))->quantity > 0;
}

void PieceQuantity::ReducePiece(PieceType type) {
  const auto piece = Database().GetFarmItem(PieceId(type, pieceOrder));
  // The count is lowered on the client because the answer to a hatch is read only as a pet and
  // brings no new piece counts.
  --piece->quantity;
  quantityTxt->SetText(std::to_string(piece->quantity));
}

std::optional<Picture> PieceQuantity::GetPieceIcon(std::string_view id) const {
  for (const Picture& icon : pieceIcons) {
    // The id must match the whole name, so "SPiece1" does not find the picture of "SSPiece1".
    if (icon.Name() == id) return icon;
  }
  return std::nullopt;
}

void PetHatchController::Describe(Schema<PetHatchController>& schema) {
  using Self = PetHatchController;
  schema.Field("hatchBtn", &Self::hatchBtn)
      .Field("pieces", &Self::pieces)
      .Field("eggs", &Self::eggs)
      .Field("eggSkeleton", &Self::eggSkeleton)
      .Field("sl_highlight", &Self::sl_highlight)
      .Field("petRewardPanel", &Self::petRewardPanel)
      .Field("commonRateTxt", &Self::commonRateTxt)
      .Field("uncommonRateTxt", &Self::uncommonRateTxt)
      .Field("rareRateTxt", &Self::rareRateTxt)
      .Field("mythicRateTxt", &Self::mythicRateTxt)
      .Field("legendRateTxt", &Self::legendRateTxt)
      .Field("guidePanel", &Self::guidePanel)
      .Handler("OnSelectEgg", &Self::OnSelectEgg)
      .Handler("OnClickHatch", &Self::OnClickHatch)
      .Handler("OnClickShowGuide", &Self::OnClickShowGuide)
      .Handler("OnClickViewPet", &Self::OnClickViewPet);
}

void PetHatchController::OnEnable() { Menu().SetNameTab(Localize("Menu", "menu_pet_hatch")); }

void PetHatchController::InitData(std::string type) { InitDataAsync(std::move(type)); }

Task<> PetHatchController::InitDataAsync(std::string type) {
  const Ref self(this);
  {
    // The veil lives only to the end of this block, so it covers the loading and is gone before
    // the egg is selected.
    const LoadingVeil veil;
    if (!hasGotData) {
      // A first load that brings no storage is made again at the next opening.
      const auto before = Database().farmItems;
      co_await Database().GetFarmStorage();
      // The load counts as done only if the list differs from the copy taken before the call.
      hasGotData = Database().farmItems != before;
    }
    // Rates that did not come are asked for again at the next opening.
    if (craftingPetRateDatas.empty()) co_await GetRateDataAsync();
  }
  if (!self) co_return;
  for (const auto& egg : eggs) {
    // A grade that no egg button carries selects nothing, and the earlier selection stays.
    if (egg && egg->type == type) OnSelectEgg(egg);
  }
}

Task<> PetHatchController::GetRateDataAsync() {
  const Ref self(this);
  co_await Api().GetDataFromServer(Subdirectory::CraftPetRate, [&](const std::string& answer) {
    if (!self) return;
    // An answer that cannot be read leaves the list empty, and that emptiness is what makes
    // InitDataAsync ask again.
    if (const auto rates = ReadData<RecordList<CraftingPetRateData>>(answer)) craftingPetRateDatas = *rates;
  });
}

void PetHatchController::OnSelectEgg(const Ref<EggHatchItemBtn>& item) {
  if (!item) return;
  // Must be set before the updates below: UpdatePieceQuantity calls InitRate, which picks the odds
  // by the current item's grade.
  currentItem = item;
  // The marker stretches over its parent, so it takes the rectangle of the egg's first child.
  Node& egg = item->GetNode();
  sl_highlight->SetParent(Ref(egg.ChildCount() > 0 ? &egg.Child(0) : &egg), Keep::Local);
  sl_highlight->SetActive(true);
  UpdatePieceQuantity(item->pieceType);
  UpdateEggSkeleton(item->pieceType);
}

void PetHatchController::UpdatePieceQuantity(PieceType type) {
  int held = 0;
  for (const auto& piece : pieces) {
    piece->InitPiece(type);
    if (piece->HasEnoughPiece(type)) ++held;
  }
  InitRate(craftingPetRateDatas);
  // The egg needs at least one of each of its four pieces; surplus of one kind does not stand in
  // for another. Holding 2, 1, 5 and 0 gives `held` = 3, and the button stays off.
  hatchBtn->SetInteractable(held > 3);
}

void PetHatchController::InitRate(const RecordList<CraftingPetRateData>& rates) {
  if (!currentItem) return;
  for (const auto& rate : rates) {
    // Entries are matched by the grade's text. If none matches, the five texts keep what they last
    // showed.
    if (!rate || rate->type != currentItem->type) continue;
    ShowRate(*commonRateTxt, rate->common);
    ShowRate(*uncommonRateTxt, rate->uncommon);
    ShowRate(*rareRateTxt, rate->rare);
    ShowRate(*mythicRateTxt, rate->mythic);
    ShowRate(*legendRateTxt, rate->legend);
  }
}

void PetHatchController::UpdateEggSkeleton(PieceType pieceType) {
  // The skin is named by the number of the grade, so BPiece selects skin "3".
  eggSkeleton->SetSkin(std::to_string(static_cast<int>(pieceType)));
  eggSkeleton->Loop("idle");
}

void PetHatchController::OnClickHatch() {
  // A tap that the guard turns down sends no request, so a quick double tap does not spend pieces
  // twice.
  if (!clickTmpTime.Accept()) return;
  HatchEggAsync();
}

Task<> PetHatchController::HatchEggAsync() {
  // Without a selected egg there is nothing to hatch.
  if (!currentItem) co_return;
  const Ref self(this);
  // The grade and the piece type are copied before the wait, as another egg may be selected while
  // the request is under way. The pieces taken off must be those of the egg that was sent.
  const std::string grade = currentItem->type;
  const PieceType pieceType = currentItem->pieceType;
  const LoadingVeil veil;
  // The callback captures by reference, which holds because `self` and `pieceType` live in the
  // coroutine's frame until the awaited call ends.
  co_await Api().GetDataFromServer(Subdirectory::HatchEgg / grade, [&](const std::string& answer) {
    if (self) HandleCraftResponse(answer, pieceType);
  });
}

void PetHatchController::HandleCraftResponse(const std::string& answer, PieceType pieceType) {
  const auto pet = ReadData<PetData>(answer);
  // Without a pet in the answer nothing is booked: no piece is taken off and no panel opens.
  if (!pet) return;
  Ui().HideLoading();
  Database().AddPet(pet);
  // The pieces must be reduced before the redraw below, which counts what is left. With one of
  // each held, all four fall to 0, `held` becomes 0 and the button goes off.
  for (const auto& piece : pieces) piece->ReducePiece(pieceType);
  // The button follows the pieces that are left.
  UpdatePieceQuantity(pieceType);
  const auto panel = petRewardPanel.Instantiate<PetRewardPanel>(Ref(&Menu().OverlayCanvas()));
  panel->InitData(pet, std::to_string(static_cast<int>(pieceType)));
}

void PetHatchController::OnClickShowGuide() { guidePanel.Instantiate(Ref(&Menu().OverlayCanvas())); }

void PetHatchController::OnClickViewPet() { Menu().OnClickStorage(6); }

}  // namespace qm
