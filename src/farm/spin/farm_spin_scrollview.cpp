/*
 * Turns a reel by asking the carousel to scroll and laying its cells out again at each position
 * the carousel reports. StartAutoScroll sets isAuto and TurnAround keeps stepping while it holds;
 * ScrollTo and StopSpin clear it and send the reel to its last cell. The selected index lives in
 * the Context shared with the cells, and TurnAround takes its next target from there.
 */
#include "farm/spin/farm_spin_scrollview.h"

#include "core/audio_controller.h"
#include "engine/base/random.h"
#include "engine/scene/component_registry.h"
#include "farm/spin/farm_spin_rules.h"
#include "ui/carousel_layout.h"

namespace qm {
namespace {

constexpr char kSpinState[] = "Spin";
constexpr float kSelectSeconds = 0.35f;
constexpr float kStopSeconds = 0.1f;
constexpr float kStepSeconds = 0.05f;

}  // namespace

QM_COMPONENT(FarmSpinItem);
QM_COMPONENT(FarmSpinScrollview);

void FarmSpinItem::Describe(Schema<FarmSpinItem>& schema) { schema.Field("animator", &FarmSpinItem::animator); }

void FarmSpinItem::UpdatePosition(float position) {
  currentPosition = position;
  animator->Hold(kSpinState, position);
}

// Takes the cell back to its last place as soon as it is switched on, before a new layout reaches
// it.
void FarmSpinItem::OnEnable() { animator->Hold(kSpinState, currentPosition); }

void FarmSpinScrollview::Describe(Schema<FarmSpinScrollview>& schema) {
  using Self = FarmSpinScrollview;
  schema.Field("startIndex", &Self::startIndex).Field("itemNum", &Self::itemNum);
  schema.Field("startAudioClip", &Self::startAudioClip).Field("stopAudioClip", &Self::stopAudioClip);
  schema.Field("scroller", &Self::scroller).Field("cellInterval", &Self::cellInterval);
  schema.Field("scrollOffset", &Self::scrollOffset).Field("loop", &Self::loop).Field("pool", &Self::pool);
}

void FarmSpinScrollview::OnStart() {
  // Connected before the first selection, so that the scroll it starts already moves the cells.
  scroller->onPositionChanged.Connect(this, [this](float position) { UpdatePosition(position); });
  scroller->onSelectionChanged.Connect(this, [this](int index) { UpdateSelection(index); });
  scroller->SetTotalCount(itemNum);
  for (const auto& cell : pool) cell->SetupContext(Context);
  SelectCell(RandomCell());
}

// With six cells the upper bound is 5, which is itself left out, so the result is 0 to 4. The max
// keeps the range from being empty for a pool of one cell or none.
int FarmSpinScrollview::RandomCell() const { return Random::Range(0, std::max(static_cast<int>(pool.size()) - 1, 1)); }

void FarmSpinScrollview::SelectCell(int index, Action onComplete) {
  // An index outside the pool is dropped, and onComplete is then not called.
  if (index < 0 || index >= std::ssize(pool)) return;
  UpdateSelection(index);
  scroller->ScrollTo(static_cast<float>(index), kSelectSeconds, Ease::OutCubic, std::move(onComplete));
}

void FarmSpinScrollview::StartAutoScroll() {
  isAuto = true;
  Audio().PlaySfx(startAudioClip);
  Context->SelectedIndex = startIndex;
  StartRoutine(TurnAround());
}

Routine FarmSpinScrollview::TurnAround() {
  while (isAuto) {
    // The reel advances through UpdateSelection: once the carousel reports cell 3, the next step
    // aims at 2. With startIndex 0 the first target is -1.
    scroller->ScrollTo(static_cast<float>(Context->SelectedIndex - 1), kStepSeconds, Ease::InBack);
    co_await Seconds(kStepSeconds);
  }
}

void FarmSpinScrollview::ScrollTo(std::string_view item) {
  // Cleared before the scroll, so that TurnAround ends when it wakes and does not send the reel on
  // again.
  isAuto = false;
  scroller->ScrollTo(static_cast<float>(GetItemIndex(item)), kStopSeconds, Ease::InBack,
                     [this] { Audio().PlaySfx(stopAudioClip); });
}

void FarmSpinScrollview::StopSpin() {
  isAuto = false;
  scroller->ScrollTo(static_cast<float>(RandomCell()), kStopSeconds, Ease::InBack,
                     [this] { Audio().PlaySfx(stopAudioClip); });
}

void FarmSpinScrollview::UpdatePosition(float position) {
  currentPosition = position;
  const CarouselLayout layout{.cellInterval = cellInterval, .scrollOffset = scrollOffset, .loop = loop};
  const auto places = layout.Places(static_cast<int>(pool.size()), position);
  for (int i = 0; i < std::ssize(pool); ++i) {
    FarmSpinItem& cell = *pool[static_cast<size_t>(i)];
    const std::optional<float>& place = places[static_cast<size_t>(i)];
    // A cell without a place is out of view and is switched off.
    if (!place) {
      cell.SetVisible(false);
      continue;
    }
    if (cell.Index != i || !cell.IsVisible()) {
      cell.Index = i;
      cell.SetVisible(true);
    }
    // Comes after the cell is shown, since OnEnable has just put it at its old place.
    cell.UpdatePosition(*place);
  }
}

void FarmSpinScrollview::UpdateSelection(int index) {
  if (index == Context->SelectedIndex) return;
  Context->SelectedIndex = index;
  Refresh();
}

}  // namespace qm
