/*
 * Switches the fusion room between its three tabs and loads the fusion table from the server. A
 * tab click goes through ShowTab, which sets the labels and the state together. OnStart and
 * GetConditionData both load through GetConditionDataAsync, which leaves its result in
 * conditionData.
 */
#include "progression/lab/fusion/fusion_room.h"

#include "core/ui_controller.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "menu/shell/mng_menu.h"
#include "network/api_controller.h"
#include "ui/guards.h"

namespace qm {

QM_COMPONENT(FusionRoom);

void FusionRoom::Describe(Schema<FusionRoom>& schema) {
  schema.Field("orbLabel", &FusionRoom::orbLabel)
      .Field("plantLabel", &FusionRoom::plantLabel)
      .Field("petsLabel", &FusionRoom::petsLabel)
      .Field("roomState", &FusionRoom::roomState)
      .Handler("OnClickPlantFusionTab", &FusionRoom::OnClickPlantFusionTab)
      .Handler("OnClickOrbFusionTab", &FusionRoom::OnClickOrbFusionTab)
      .Handler("OnClickPetFusionTab", &FusionRoom::OnClickPetFusionTab);
}

// The title each time the room is shown; the table once, when it is first shown.
void FusionRoom::OnEnable() { Menu().SetNameTab(Localize("Menu", "menu_fusion_room")); }

// Not awaited, so the room does not wait for the table; a caller that needs it goes through
// GetConditionData.
void FusionRoom::OnStart() { GetConditionDataAsync(); }

void FusionRoom::OnClickPlantFusionTab() { ShowTab(plantLabel, "PlantsFusion"); }

void FusionRoom::OnClickOrbFusionTab() { ShowTab(orbLabel, "OrbsFusion"); }

void FusionRoom::OnClickPetFusionTab() { ShowTab(petsLabel, "PetsFusion"); }

void FusionRoom::ShowTab(const Ref<Node>& label, std::string_view state) {
  for (const Ref<Node>& each : {plantLabel, orbLabel, petsLabel}) {
    // A label that the layout leaves unset is skipped.
    if (each) each->SetActive(each == label);
  }
  roomState->ChangeState(state);
}

Task<> FusionRoom::GetConditionDataAsync() {
  const Ref self(this);
  co_await Api().GetDataFromServer(Subdirectory::FusionConditionData, "", [&](const std::string& answer) {
    auto table = ReadData<FusionConditionsData>(answer);
    // The room may be gone when the answer arrives, so self is tested before the member is
    // written.
    if (table && self) conditionData = std::move(table);
  });
}

Task<std::shared_ptr<FusionConditionsData>> FusionRoom::GetConditionData() {
  // One load at a time: the lookups of a single change would each ask for it.
  if (conditionData || isLoading) co_return conditionData;
  // After the wait, conditionData may be read only if the room still exists.
  const Ref self(this);
  {
    // The inner block lifts the veil before the table is returned.
    const BusyScope loading(isLoading);
    const LoadingVeil veil;
    co_await GetConditionDataAsync();
  }
  co_return self ? conditionData : nullptr;
}

}  // namespace qm
