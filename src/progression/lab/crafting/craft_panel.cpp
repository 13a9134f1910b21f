/*
 * Carries a craft from choosing a grade to booking its cost, leaving paths and visuals to the
 * derived screens. Enabling the panel loads the conditions and crystals once, draws a blank
 * condition and then calls OnLoaded. Selecting a grade copies its condition into currentCondition,
 * which the displays and the next craft use. A craft sends its own copy of that condition through
 * the request, the booking in the database cache and ShowResult.
 */
#include "progression/lab/crafting/craft_panel.h"

#include <array>
#include <exception>

#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "network/api_controller.h"
#include "network/envelope.h"
#include "ui/buttons.h"

namespace qm {
namespace {

/// The colours in the order in which their crystals are taken.
constexpr std::array<std::string_view, 4> kSpentColors{"red", "green", "blue", "yellow"};

}  // namespace

namespace craft {

bool SeedsCover(int seedCost) {
  // The test for 0 comes first, so the blank condition keeps the button off without a look at the
  // storage. Equality is enough here: 30 seeds cover a cost of 30.
  return seedCost != 0 && Database().GetFarmItem(EnumName(FarmItemEnum::seed))->quantity >= seedCost;
}

std::shared_ptr<CraftingChestConditionData> FindCondition(const RecordList<CraftingChestConditionData>& conditions,
                                                          std::string_view type) {
  for (const auto& condition : conditions) {
    // Empty entries in the list are passed over.
    if (condition && condition->type == type) return condition;
  }
  return nullptr;
}

std::string CrystalConditionText(int need, int held) {
  // Needing 5 and holding 3 shows the 5 in red before "/3"; holding 5 already turns it green.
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
    // The amount applies per colour, so 10 takes 40 crystals in total. An exception on one colour
    // leaves the later colours untaken.
    Database().SpentCrystal(CrystalData{.type = "crystal", .quantity = each, .color = std::string(color)});
  }
}

}  // namespace craft

QM_COMPONENT(CraftItemBtn);

void CraftingChestConditionData::Describe(Schema<CraftingChestConditionData>& schema) {
  using Self = CraftingChestConditionData;
  schema.Field("type", &Self::type)
      .Field("seedCost", &Self::seedCost)
      .Field("crystal", &Self::crystal)
      .Field("rate", &Self::rate);
}

void CraftItemBtn::Describe(Schema<CraftItemBtn>& schema) { schema.Field("type", &CraftItemBtn::type); }

void CraftPanel::CraftResult::Describe(Schema<CraftResult>& schema) { schema.Field("success", &CraftResult::success); }

void CraftPanel::Describe(Schema<CraftPanel>& schema) {
  using Self = CraftPanel;
  schema.Field("craftingBtn", &Self::craftingBtn)
      .Field("successRateTxt", &Self::successRateTxt)
      .Field("costTxt", &Self::costTxt)
      .Field("greenCrystalTxt", &Self::greenCrystalTxt)
      .Field("redCrystalTxt", &Self::redCrystalTxt)
      .Field("blueCrystalTxt", &Self::blueCrystalTxt)
      .Field("yellowCrystalTxt", &Self::yellowCrystalTxt)
      .Field("craftSkeleton", &Self::craftSkeleton)
      .Field("highlightGo", &Self::highlightGo)
      .Field("sl_highlight", &Self::sl_highlight)
      .Handler("OnSelectChest", &Self::OnSelectChest)
      .Handler("OnClickCraft", &Self::OnClickCraft);
}

void CraftPanel::OnEnable() { EnterAsync(); }

Task<> CraftPanel::EnterAsync() {
  // Conditions already held are kept, so enabling the panel again neither reloads them nor resets
  // the selected grade. If a load brought nothing, the list is still empty and the next enabling
  // tries again.
  if (!conditionDatas.empty() || isLoading) co_return;
  const Ref self(this);
  isLoading = true;
  {
    // The veil lives in its own block, so it is gone before the panel is drawn.
    const LoadingVeil veil;
    co_await GetConditionDataAsync();
    co_await Database().GetCrystalDatas();
  }
  // Both waits can outlast the panel, so no member is touched before this test.
  if (!self) co_return;
  isLoading = false;
  sl_highlight->SetActive(false);
  // The blank condition sets the costs to 0 and disables the button. It must come before OnLoaded,
  // where a screen may let its first selection through.
  InitData(CraftingChestConditionData());
  OnLoaded();
}

Task<> CraftPanel::GetConditionDataAsync() {
  const Ref self(this);
  co_await Api().GetDataFromServer(ConditionPath(), [&](const std::string& answer) {
    if (!self) return;
    // An answer that cannot be read leaves the list as it was.
    if (const auto data = ReadData<RecordList<CraftingChestConditionData>>(answer)) conditionDatas = *data;
  });
}

void CraftPanel::OnSelectChest(const Ref<CraftItemBtn>& item) {
  if (!item) return;
  const auto condition = GetCraftCondition(item->type);
  // A grade that the server did not list changes nothing: the highlight and the current condition
  // stay on the earlier choice.
  if (!condition) return;
  sl_highlight->SetPosition(item->GetNode().Position());
  sl_highlight->SetActive(true);
  InitData(*condition);
}

void CraftPanel::InitData(const CraftingChestConditionData& condition) {
  // The whole condition is copied, so the current choice does not depend on the list entry it came
  // from.
  currentCondition = condition;
  UpdateSeedCost(currentCondition.seedCost);
  UpdateSuccessRateText(currentCondition.rate);
  UpdateCrystalCondition(currentCondition.crystal);
  UpdateChestUI(currentCondition.type);
}

void CraftPanel::UpdateSeedCost(int seed) {
  costTxt->SetText(std::to_string(seed));
  // The button follows the seeds alone; missing crystals show in red but do not disable it.
  craftingBtn->SetInteractable(craft::SeedsCover(seed));
}

void CraftPanel::UpdateSuccessRateText(int rate) {
  successRateTxt->SetText(craft::SuccessRateText(Localize("Menu", "menu_success_rate"), rate));
}

void CraftPanel::UpdateCrystalCondition(int crystal) {
  CheckCrystalCondition(*greenCrystalTxt, crystal, "green");
  CheckCrystalCondition(*blueCrystalTxt, crystal, "blue");
  CheckCrystalCondition(*redCrystalTxt, crystal, "red");
  CheckCrystalCondition(*yellowCrystalTxt, crystal, "yellow");
}

void CraftPanel::CheckCrystalCondition(Text& text, int crystalCondition, std::string_view color) {
  text.SetText(craft::HeldCrystalText(crystalCondition, color));
}

std::shared_ptr<CraftingChestConditionData> CraftPanel::GetCraftCondition(std::string_view type) const {
  return craft::FindCondition(conditionDatas, type);
}

void CraftPanel::OnClickCraft() {
  // A tap that the guard turns down sends no request, so quick repeated taps do not each start a
  // craft.
  if (!clickTmpTime.Accept()) return;
  OnCrafting();
}

Task<> CraftPanel::OnCrafting() {
  const Ref self(this);
  // What is crafted is fixed now: a grade chosen while the request runs changes neither the path nor the bill.
  const CraftingChestConditionData condition = currentCondition;
  std::string answer;
  co_await Api().GetDataFromServer(CraftPath(condition.type), [&](const std::string& text) { answer = text; });
  // An answer that stayed empty means that no reply text arrived, so nothing is booked and no
  // outcome is shown.
  if (!self || answer.empty()) co_return;
  co_await HandleCraftResponse(std::move(answer), condition);
}

// Only an answer that says how the craft went was charged by the server.
Task<> CraftPanel::HandleCraftResponse(std::string answer, CraftingChestConditionData condition) {
  const auto data = ReadData<CraftResult>(answer);
  if (data) {
    // The costs are booked whether success is true or false; what counts is that the answer could
    // be read as a result.
    Database().SpendSeed(condition.seedCost);
    try {
      craft::SpendCrystals(condition.crystal);
      // The redraw follows the spending because it reads the held amounts back from the cache. An
      // exception in either step is only logged, so the outcome is still shown.
      RedrawAfterSpending();
    } catch (const std::exception& error) {
      Log::Warning("Update crystal data fail. {}", error.what());
    }
  }
  // Three cases go on from here: true for a win, false for a loss, and none when the answer held
  // no result, in which case nothing was booked above.
  co_await ShowResult(data ? std::optional(data->success) : std::nullopt, std::move(condition));
}

// The overlay is the parent node of the result animation, so switching it takes the animation
// along.
void CraftPanel::ShowOverlay(bool on) { craftSkeleton->GetNode().Parent()->SetActive(on); }

}  // namespace qm
