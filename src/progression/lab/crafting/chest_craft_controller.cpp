#include "progression/lab/crafting/chest_craft_controller.h"

#include <array>
#include <exception>

#include "core/audio_controller.h"
#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/shell/mng_menu.h"
#include "network/api_controller.h"
#include "network/envelope.h"
#include "network/subdirectory.h"
#include "ui/buttons.h"

namespace qm {
namespace {

constexpr int kRewardDelayMilliseconds = 1800;
constexpr int kOverlayAfterRewardMilliseconds = 200;
constexpr int kFailMilliseconds = 2000;

/// The colours in the order in which their texts are drawn, and in which their crystals are taken.
constexpr std::array<std::string_view, 4> kSpentColors{"red", "green", "blue", "yellow"};

std::string_view LastSegment(std::string_view id) {
  const auto slash = id.rfind('/');
  return slash == std::string_view::npos ? id : id.substr(slash + 1);
}

}  // namespace

namespace craft {

bool SeedsCover(int seedCost) {
  return seedCost != 0 && Database().GetFarmItem(EnumName(FarmItemEnum::seed))->quantity >= seedCost;
}

std::shared_ptr<CraftingChestConditionData> FindCondition(const RecordList<CraftingChestConditionData>& conditions,
                                                          std::string_view type) {
  for (const auto& condition : conditions) {
    if (condition && condition->type == type) return condition;
  }
  return nullptr;
}

std::string CrystalConditionText(int need, int held) {
  const char* color = held < need ? "#FF5454" : "#A2FF00";
  return fmt::format("<color={}> {}</color>/{}", color, FormatN0(need), held);
}

std::string HeldCrystalText(int need, std::string_view color) {
  return CrystalConditionText(need, Database().GetCrystalInStorage("crystal", color)->quantity);
}

std::string SuccessRateText(std::string_view label, int rate) {
  return std::string(label) + " <color=#76DAFF>" + std::to_string(rate) + "%";
}

void SpendCrystals(int each) {
  for (const std::string_view color : kSpentColors) {
    Database().SpentCrystal(CrystalData{.type = "crystal", .quantity = each, .color = std::string(color)});
  }
}

}  // namespace craft

QM_COMPONENT(CraftItemBtn);
QM_COMPONENT(ChestCraftController);

void CraftingChestConditionData::Describe(Schema<CraftingChestConditionData>& schema) {
  using Self = CraftingChestConditionData;
  schema.Field("type", &Self::type)
      .Field("seedCost", &Self::seedCost)
      .Field("crystal", &Self::crystal)
      .Field("rate", &Self::rate);
}

void ChestCraftController::ChestCraftResponseData::Describe(Schema<ChestCraftResponseData>& schema) {
  schema.Field("success", &ChestCraftResponseData::success);
}

void CraftItemBtn::Describe(Schema<CraftItemBtn>& schema) { schema.Field("type", &CraftItemBtn::type); }

void ChestCraftController::Describe(Schema<ChestCraftController>& schema) {
  using Self = ChestCraftController;
  schema.Field("conditionalSubdirectoryStr", &Self::conditionalSubdirectoryStr)
      .Field("craftingSubdirectoryStr", &Self::craftingSubdirectoryStr)
      .Field("craftType", &Self::craftType)
      .Field("craftingBtn", &Self::craftingBtn)
      .Field("successRateTxt", &Self::successRateTxt)
      .Field("costTxt", &Self::costTxt)
      .Field("greenCrystalTxt", &Self::greenCrystalTxt)
      .Field("redCrystalTxt", &Self::redCrystalTxt)
      .Field("blueCrystalTxt", &Self::blueCrystalTxt)
      .Field("yellowCrystalTxt", &Self::yellowCrystalTxt)
      .Field("itemImg", &Self::itemImg)
      .Field("craftSkeleton", &Self::craftSkeleton)
      .Field("highlightGo", &Self::highlightGo)
      .Field("sl_highlight", &Self::sl_highlight)
      .Field("spritesAssets", &Self::spritesAssets)
      .Field("firstCraftItem", &Self::firstCraftItem)
      .Field("guidePanel", &Self::guidePanel)
      .Field("successfulSfx", &Self::successfulSfx)
      .Field("failedSfx", &Self::failedSfx)
      .Handler("OnSelectChest", &Self::OnSelectChest)
      .Handler("OnClickCraft", &Self::OnClickCraft)
      .Handler("OnClickShowGuide", &Self::OnClickShowGuide);
}

std::string_view ChestCraftController::KindName() const { return EnumName(craftType); }

void ChestCraftController::OnEnable() { EnterAsync(); }

Task<> ChestCraftController::EnterAsync() {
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
  hasGotData = true;
}

void ChestCraftController::OnStart() { StartRoutine(SelectFirstWhenLoaded()); }

Routine ChestCraftController::SelectFirstWhenLoaded() {
  co_await Until([this] { return hasGotData; });
  OnSelectChest(firstCraftItem);
}

Task<> ChestCraftController::GetConditionDataAsync() {
  const Ref self(this);
  co_await Api().GetDataFromServer(ServerPath(Endpoint{conditionalSubdirectoryStr}) / KindName(),
                                   [&](const std::string& answer) {
                                     if (!self) return;
                                     if (const auto data = ReadData<RecordList<CraftingChestConditionData>>(answer)) {
                                       conditionDatas = *data;
                                     }
                                   });
}

void ChestCraftController::OnSelectChest(const Ref<CraftItemBtn>& item) {
  if (!item) return;
  const auto condition = GetCraftCondition(item->type);
  if (!condition) return;
  sl_highlight->SetPosition(item->GetNode().Position());
  sl_highlight->SetActive(true);
  InitData(*condition);
}

void ChestCraftController::InitData(const CraftingChestConditionData& condition) {
  currentCondition = condition;
  UpdateSeedCost(currentCondition.seedCost);
  UpdateSuccessRateText(currentCondition.rate);
  UpdateCrystalCondition(currentCondition.crystal);
  UpdateChestUI(currentCondition.type);
}

void ChestCraftController::UpdateSeedCost(int seed) {
  costTxt->SetText(std::to_string(seed));
  craftingBtn->SetInteractable(craft::SeedsCover(seed));
}

void ChestCraftController::UpdateSuccessRateText(int rate) {
  successRateTxt->SetText(craft::SuccessRateText(Localize("Menu", "menu_success_rate"), rate));
}

void ChestCraftController::UpdateCrystalCondition(int crystal) {
  CheckCrystalCondition(*greenCrystalTxt, crystal, "green");
  CheckCrystalCondition(*blueCrystalTxt, crystal, "blue");
  CheckCrystalCondition(*redCrystalTxt, crystal, "red");
  CheckCrystalCondition(*yellowCrystalTxt, crystal, "yellow");
}

void ChestCraftController::CheckCrystalCondition(Text& text, int crystalCondition, std::string_view color) {
  text.SetText(craft::HeldCrystalText(crystalCondition, color));
}

void ChestCraftController::UpdateChestUI(std::string_view type) {
  if (type.empty()) {
    itemImg->SetActive(false);
    highlightGo->SetActive(false);
    return;
  }
  itemImg->SetActive(true);
  highlightGo->SetActive(true);
  const auto picture = GetSpriteAsset(std::string(KindName()) + std::string(type));
  if (!picture) return itemImg->SetActive(false);
  itemImg->SetPicture(*picture);
}

std::shared_ptr<CraftingChestConditionData> ChestCraftController::GetCraftCondition(std::string_view type) const {
  return craft::FindCondition(conditionDatas, type);
}

std::optional<Picture> ChestCraftController::GetSpriteAsset(std::string_view id) const {
  for (const Picture& picture : spritesAssets) {
    if (LastSegment(picture.Id()) == id) return picture;
  }
  return std::nullopt;
}

void ChestCraftController::OnClickCraft() {
  if (!clickTmpTime.Accept()) return;
  OnCrafting();
}

Task<> ChestCraftController::OnCrafting() {
  const Ref self(this);
  // What is crafted is fixed now: a grade chosen while the request runs changes neither the path nor the bill.
  const CraftingChestConditionData condition = currentCondition;
  std::string answer;
  co_await Api().GetDataFromServer(ServerPath(Endpoint{craftingSubdirectoryStr}) / KindName() / condition.type,
                                   [&](const std::string& text) { answer = text; });
  if (!self || answer.empty()) co_return;
  Database().SpendSeed(condition.seedCost);
  co_await HandleCraftResponse(std::move(answer), condition);
}

Task<> ChestCraftController::HandleCraftResponse(std::string answer, CraftingChestConditionData condition) {
  const Ref self(this);
  try {
    craft::SpendCrystals(condition.crystal);
    UpdateCrystalCondition(currentCondition.crystal);
    UpdateSeedCost(currentCondition.seedCost);
  } catch (const std::exception& error) {
    Log::Warning("Update crystal data fail. {}", error.what());
  }
  const auto data = ReadData<ChestCraftResponseData>(answer);
  if (!data) co_return;
  Node& overlay = *craftSkeleton->GetNode().Parent();
  overlay.SetActive(true);
  if (data->success) {
    craftSkeleton->Play("success");
    Audio().PlaySfx(successfulSfx);
    co_await Delay(kRewardDelayMilliseconds);
    if (!self) co_return;
    try {
      if (MngMenu::Instance) {
        Menu().OnShowReward({std::make_shared<TypeValueData>(std::string(KindName()) + condition.type, 1)});
      }
    } catch (const std::exception& error) {
      // The craft stands; the overlay still closes.
      Log::Warning("The crafted item could not be shown: {}", error.what());
    }
    co_await Delay(kOverlayAfterRewardMilliseconds);
  } else {
    craftSkeleton->Play("fail");
    Audio().PlaySfx(failedSfx);
    co_await Delay(kFailMilliseconds);
  }
  if (self) craftSkeleton->GetNode().Parent()->SetActive(false);
}

void ChestCraftController::OnClickShowGuide() { guidePanel.Instantiate(Ref(&Menu().OverlayCanvas())); }

}  // namespace qm
