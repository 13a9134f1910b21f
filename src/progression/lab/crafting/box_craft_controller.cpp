#include "progression/lab/crafting/box_craft_controller.h"

#include <exception>

#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "network/api_controller.h"
#include "network/envelope.h"
#include "network/subdirectory.h"
#include "ui/buttons.h"

namespace qm {
namespace {

constexpr int kResultMilliseconds = 2000;

}  // namespace

QM_COMPONENT(BoxCraftController);

void BoxCraftController::CraftResponseData::Describe(Schema<CraftResponseData>& schema) {
  schema.Field("success", &CraftResponseData::success);
}

void BoxCraftController::Describe(Schema<BoxCraftController>& schema) {
  using Self = BoxCraftController;
  schema.Field("craftingBtn", &Self::craftingBtn)
      .Field("successRateTxt", &Self::successRateTxt)
      .Field("costTxt", &Self::costTxt)
      .Field("greenCrystalTxt", &Self::greenCrystalTxt)
      .Field("redCrystalTxt", &Self::redCrystalTxt)
      .Field("blueCrystalTxt", &Self::blueCrystalTxt)
      .Field("yellowCrystalTxt", &Self::yellowCrystalTxt)
      .Field("chestSkeleton", &Self::chestSkeleton)
      .Field("craftSkeleton", &Self::craftSkeleton)
      .Field("highlightGo", &Self::highlightGo)
      .Field("sl_highlight", &Self::sl_highlight)
      .Handler("OnSelectChest", &Self::OnSelectChest)
      .Handler("OnClickCraft", &Self::OnClickCraft);
}

std::string BoxCraftController::ConverChestToSkin(std::string_view type) {
  if (type == "A") return "4";
  if (type == "S") return "5";
  // The sixth skin answers to the grade "6"; "SS" takes the default.
  if (type == "6") return "6";
  return "3";
}

void BoxCraftController::OnEnable() { EnterAsync(); }

Task<> BoxCraftController::EnterAsync() {
  if (!conditionDatas.empty() || isLoading) co_return;
  const Ref self(this);
  isLoading = true;
  {
    const LoadingVeil veil;
    co_await GetConditionDataAsync();
    co_await Database().GetCrystalDatas();
  }
  if (!self) co_return;
  isLoading = false;
  sl_highlight->SetActive(false);
  InitData(CraftingChestConditionData());
}

Task<> BoxCraftController::GetConditionDataAsync() {
  const Ref self(this);
  co_await Api().GetDataFromServer(Subdirectory::CraftChestCondition, [&](const std::string& answer) {
    if (!self) return;
    if (const auto data = ReadData<RecordList<CraftingChestConditionData>>(answer)) conditionDatas = *data;
  });
}

void BoxCraftController::OnSelectChest(const Ref<CraftItemBtn>& item) {
  if (!item) return;
  const auto condition = GetCraftCondition(item->type);
  if (!condition) return;
  sl_highlight->SetPosition(item->GetNode().Position());
  sl_highlight->SetActive(true);
  InitData(*condition);
}

void BoxCraftController::InitData(const CraftingChestConditionData& condition) {
  currentCondition = condition;
  UpdateSeedCost(currentCondition.seedCost);
  UpdateSuccessRateText(currentCondition.rate);
  UpdateCrystalCondition(currentCondition.crystal);
  UpdateChestUI(currentCondition.type);
}

void BoxCraftController::UpdateSeedCost(int seed) {
  costTxt->SetText(std::to_string(seed));
  craftingBtn->SetInteractable(craft::SeedsCover(seed));
}

void BoxCraftController::UpdateSuccessRateText(int rate) {
  successRateTxt->SetText(craft::SuccessRateText(Localize("Menu", "menu_success_rate"), rate));
}

void BoxCraftController::UpdateCrystalCondition(int crystal) {
  CheckCrystalCondition(*greenCrystalTxt, crystal, "green");
  CheckCrystalCondition(*blueCrystalTxt, crystal, "blue");
  CheckCrystalCondition(*redCrystalTxt, crystal, "red");
  CheckCrystalCondition(*yellowCrystalTxt, crystal, "yellow");
}

void BoxCraftController::CheckCrystalCondition(Text& text, int crystalCondition, std::string_view color) {
  text.SetText(craft::HeldCrystalText(crystalCondition, color));
}

void BoxCraftController::UpdateChestUI(std::string_view type) {
  highlightGo->SetActive(true);
  if (type.empty()) {
    chestSkeleton->GetNode().SetActive(false);
    return;
  }
  chestSkeleton->GetNode().SetActive(true);
  chestSkeleton->SetSkin(ConverChestToSkin(type));
  chestSkeleton->Play("shake");
}

std::shared_ptr<CraftingChestConditionData> BoxCraftController::GetCraftCondition(std::string_view type) const {
  return craft::FindCondition(conditionDatas, type);
}

void BoxCraftController::OnClickCraft() {
  if (!clickTmpTime.Accept()) return;
  OnCrafting();
}

Task<> BoxCraftController::OnCrafting() {
  const Ref self(this);
  const CraftingChestConditionData condition = currentCondition;
  std::string answer;
  co_await Api().GetDataFromServer(Subdirectory::CraftChest / condition.type,
                                   [&](const std::string& text) { answer = text; });
  if (!self || answer.empty()) co_return;
  Database().SpendSeed(condition.seedCost);
  co_await HandleCraftResponse(std::move(answer), condition);
}

Task<> BoxCraftController::HandleCraftResponse(std::string answer, CraftingChestConditionData condition) {
  const Ref self(this);
  try {
    craft::SpendCrystals(condition.crystal);
    // The seed cost and the button keep their state until the next selection.
    UpdateCrystalCondition(currentCondition.crystal);
  } catch (const std::exception& error) {
    Log::Warning("Update crystal data fail. {}", error.what());
  }
  if (const auto data = ReadData<CraftResponseData>(answer)) {
    craftSkeleton->GetNode().Parent()->SetActive(true);
    if (data->success) {
      craftSkeleton->Play("success");
      try {
        Database().AddChest("chest" + condition.type, 1);
      } catch (const std::exception& error) {
        Log::Warning("The crafted chest could not be booked: {}", error.what());
      }
    } else {
      craftSkeleton->Play("fail");
    }
  }
  co_await Delay(kResultMilliseconds);
  if (self) craftSkeleton->GetNode().Parent()->SetActive(false);
}

}  // namespace qm
