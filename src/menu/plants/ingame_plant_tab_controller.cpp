/*
 * Holds the cached plants of one tab type and shows them through a scroll view that asks for each
 * card by index. Enabling the tab reloads the list, the star, level and class sorts reorder it and
 * bind the cards again, and a bus message swaps single records in place. `RefillCards` passes the
 * list's size to the scroll view, so a change of size needs a new call. The tutorial getters
 * search the same list through `SeekCard`.
 */
#include "menu/plants/ingame_plant_tab_controller.h"

#include "cards/plant_cards.h"
#include "engine/base/enum_names.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/button.h"
#include "menu/plants/plant_lists.h"
#include "menu/shell/mng_menu.h"
#include "ui/optimized_scroll_rect.h"

namespace qm {
namespace {

// The bound is inclusive: a plant at exactly 75 percent counts as injured.
constexpr float kInjuredPercent = 75;

bool IsInjured(const PlantData& plant) { return plant.stats.PercentHp() <= kInjuredPercent; }

// Both tests must hold, so a plant that is not live but has another status is not matched.
bool IsDead(const PlantData& plant) { return !plant.IsLive() && plant.status == EnumName(PlantStatus::died); }

// A slot without a record and a record with an empty id both count as lacking an orb.
bool LacksFirstOrb(const PlantData& plant) {
  const auto orb = plant.GetOrbDataAtIndex(0);
  return !orb || orb->Id().empty();
}

}  // namespace

QM_COMPONENT(IngamePlantTabController);

void IngamePlantTabController::Describe(Schema<IngamePlantTabController>& schema) {
  schema.Field("TabType", &IngamePlantTabController::TabType)
      .Field("plantCard", &IngamePlantTabController::plantCard)
      .Field("scrollRect", &IngamePlantTabController::scrollRect)
      .Handler("RankSort", &IngamePlantTabController::RankSort)
      .Handler("LevelSort", &IngamePlantTabController::LevelSort)
      .Handler("ClassSort", &IngamePlantTabController::ClassSort)
      .Handler("SortByRarity", &IngamePlantTabController::SortByRarity)
      .Handler("RefillCards", &IngamePlantTabController::RefillCards);
}

void IngamePlantTabController::OnCreate() { Bus().AddSubcriber(ObserverMessageType::OnChangePlantDataMenu, this); }

void IngamePlantTabController::RefreshData() {
  ingamePlantArray = Database().GetPlantWithTabType(TabType);
  RefillCards();
}

void IngamePlantTabController::SortBy(int PlantData::* key) {
  SortPlants(ingamePlantArray, key);
  RefillCards();
}

void IngamePlantTabController::SortByRarity() {
  if (std::exchange(hasSort, true)) return;
  // The sort is stable: rarities 1, 3, 1 become 3, 1, 1, and the two plants of rarity 1 keep their
  // order.
  std::ranges::stable_sort(ingamePlantArray, std::greater(), &PlantData::rarity);
}

void IngamePlantTabController::RefillCards() {
  scrollRect->Bind<PlantCardInPlantDetail>(
      plantCard, ingamePlantArray.size(),
      [this](PlantCardInPlantDetail& card, int index) { OnUpdateItemInfo(card, index); });
}

void IngamePlantTabController::OnUpdateItemInfo(PlantCardInPlantDetail& card, int index) {
  card.GetNode().SetScale(kTabCardScale);
  card.InitCard(ingamePlantArray.at(index));
  if (const auto button = card.GetNode().GetInChildren<Button>()) {
    // A card can be filled more than once. Without this, a tap would also run the handlers of its
    // earlier indices.
    button->onClick.Clear();
    // The list is read at the tap and not at the fill, so the detail gets records that `Handle`
    // has swapped in since.
    button->onClick.Connect(this, [this, index] { Menu().ShowPlantDetail(ingamePlantArray, index); });
  }
}

void IngamePlantTabController::Handle(const Message& message) {
  const auto& id = message.Get<std::string>(0);
  if (id.empty()) return;
  // Without a new record the list stays as it is, but the cards are still refreshed below.
  if (const auto& changed = message.Get<std::shared_ptr<PlantData>>(1)) {
    std::ranges::replace_if(ingamePlantArray, [&](const auto& plant) { return plant->id == id; }, changed);
  }
  // A swap changes neither size nor order, so no new `Bind` is needed.
  scrollRect->Refresh();
}

Ref<PlantCardInPlantDetail> IngamePlantTabController::GetInjuredPlant() {
  if (auto card = Seek(IsInjured)) return card;
  const Node& content = scrollRect->Content();
  // Reached when no plant is injured, and also when an injured plant was found but its card does
  // not exist yet. An empty list gives null.
  return content.ChildCount() > 0 ? content.Child(0).Get<PlantCardInPlantDetail>() : nullptr;
}

Ref<PlantCardInPlantDetail> IngamePlantTabController::GetDeadPlant() { return Seek(IsDead); }

Ref<PlantCardInPlantDetail> IngamePlantTabController::GetUnequipOrbPlant() { return Seek(LacksFirstOrb); }

Ref<PlantCardInPlantDetail> IngamePlantTabController::Seek(bool (*matches)(const PlantData&)) {
  return SeekCard(*scrollRect, ingamePlantArray, matches).As<PlantCardInPlantDetail>();
}

}  // namespace qm
