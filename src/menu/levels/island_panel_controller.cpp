/*
 * Ties the carousel, the islands and the selection together. Scrolling reaches UpdatePosition,
 * which arranges the islands; taps and the carousel's own selection meet in UpdateSelection, which
 * keeps the index in the context that the islands share.
 */
#include "menu/levels/island_panel_controller.h"

#include "core/constants_data.h"
#include "data/game_client_database.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "engine/ui/carousel.h"
#include "menu/levels/island_element.h"
#include "menu/shell/mng_menu.h"

namespace qm {
namespace {

constexpr float kScrollSeconds = 0.35f;

}  // namespace

QM_COMPONENT(IslandPanelController);

void IslandPanelController::Describe(Schema<IslandPanelController>& schema) {
  using Self = IslandPanelController;
  schema.Field("islandNum", &Self::islandNum).Field("scroller", &Self::scroller).Field("pool", &Self::pool);
  schema.Field("layout", &Self::layout);
}

void IslandPanelController::OnCreate() {
  context->OnCellClicked = [this](int index) { SelectCell(index); };
}

void IslandPanelController::OnEnable() {
  Menu().SetNameTab(Localize(ConstantsData::STR_TABLE_MENU, "menu_worldmap"));
  Menu().HideLeftMenu();
}

void IslandPanelController::OnStart() {
  // Both are connected before the count and the first selection are set, so that changes caused by
  // these reach the panel.
  scroller->onPositionChanged.Connect(this, &IslandPanelController::UpdatePosition);
  scroller->onSelectionChanged.Connect(this, &IslandPanelController::UpdateSelection);
  scroller->SetTotalCount(islandNum);
  for (const Ref<IslandElement>& island : pool) island->SetupContext(context);
  // Chapters count from 1 and cells from 0: nextChapter 3 selects index 2. A frontier beyond the
  // last island selects nothing.
  SelectCell(User().nextChapter - 1);
}

void IslandPanelController::SelectCell(int index) {
  if (index < 0 || index >= std::ssize(pool) || index == context->SelectedIndex) return;
  // The index is stored before the scroll starts, so a report of the same index from the carousel
  // changes nothing more.
  UpdateSelection(index);
  scroller->ScrollTo(static_cast<float>(index), kScrollSeconds, Ease::OutCubic);
}

void IslandPanelController::UpdateSelection(int index) {
  if (std::exchange(context->SelectedIndex, index) != index) Refresh();
}

void IslandPanelController::UpdatePosition(float position) {
  currentPosition = position;
  layout.Arrange(pool, position);
}

}  // namespace qm
