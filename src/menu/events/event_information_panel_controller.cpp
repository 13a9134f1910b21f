/*
 * Drives a carousel of guide pages. Arrows, taps and swipes meet in UpdateSelection, and each
 * movement of the scroller goes through UpdatePosition, which lays the pages out again. The pages
 * and the panel share one context object, which carries the selected index and the callback for
 * taps.
 */
#include "menu/events/event_information_panel_controller.h"

#include "engine/animation/animator.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/carousel.h"

namespace qm {
namespace {

constexpr float kScrollSeconds = 0.35f;

}  // namespace

QM_COMPONENT(EventInformationElement);
QM_COMPONENT(EventInformationPanelController);

void EventInformationElement::Describe(Schema<EventInformationElement>& schema) {
  schema.Field("animator", &EventInformationElement::animator).Handler("OnTap", &EventInformationElement::OnTap);
}

void EventInformationElement::UpdatePosition(float position) {
  // Remembered because OnEnable calls this again with it, to restore the pose of a page that was
  // switched off.
  currentPosition = position;
  animator->Hold("scroll", position);
}

void EventInformationPanelController::Describe(Schema<EventInformationPanelController>& schema) {
  using Self = EventInformationPanelController;
  schema.Base<Popup>().Field("scroller", &Self::scroller).Field("layout", &Self::layout).Field("pool", &Self::pool);
  schema.Field("leftBtn", &Self::leftBtn).Field("rightBtn", &Self::rightBtn);
  schema.Handler("OnScrollLeft", &Self::OnScrollLeft).Handler("OnScrollRight", &Self::OnScrollRight);
}

void EventInformationPanelController::OnStart() {
  context->OnCellClicked = [this](int index) { SelectCell(index); };
  // Each page gets the same context, which must be set before a tap, since OnTap calls through it.
  for (const auto& page : pool) page->SetupContext(context);
  scroller->onPositionChanged.Connect(this, &EventInformationPanelController::UpdatePosition);
  scroller->onSelectionChanged.Connect(this, &EventInformationPanelController::UpdateSelection);
  scroller->SetTotalCount(static_cast<int>(pool.size()));
  // Moves no page, but selects the first one and sets both arrows.
  Turn(0);
}

void EventInformationPanelController::Turn(int pages) {
  const int last = static_cast<int>(pool.size()) - 1;
  // With three pages last is 2: turning right from 2 gives 3, which is clamped back to 2, and the
  // right arrow goes off. The pool must hold at least one page, as clamp needs a range that is not
  // reversed.
  currentScrollview = std::clamp(currentScrollview + pages, 0, last);
  SelectCell(currentScrollview);
  leftBtn->SetInteractable(currentScrollview != 0);
  rightBtn->SetInteractable(currentScrollview != last);
}

void EventInformationPanelController::SelectCell(int index) {
  if (index < 0 || index >= std::ssize(pool)) return;
  // Selects at once instead of when the scroll arrives. If the scroller then reports the same
  // index, nothing more happens.
  UpdateSelection(index);
  scroller->ScrollTo(static_cast<float>(index), kScrollSeconds, Ease::OutCubic);
}

void EventInformationPanelController::UpdateSelection(int index) {
  // The exchange stores the new index and returns the old one. Only a real change lays the pages
  // out again, at the position they already have.
  if (std::exchange(context->SelectedIndex, index) != index) UpdatePosition(currentPosition);
}

void EventInformationPanelController::UpdatePosition(float position) {
  currentPosition = position;
  layout.Arrange(pool, position);
}

}  // namespace qm
