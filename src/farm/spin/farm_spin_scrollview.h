#pragma once

#include "engine/animation/animator.h"
#include "engine/services/sound.h"
#include "engine/ui/carousel.h"

namespace qm {

/// What a reel shares with its cells: the selected item, which starts as none.
struct Context {
  int SelectedIndex = -1;
  std::function<void(int)> OnCellClicked;
};

/// One cell of a reel. Its animator's state "Spin" is a clip of its placement along the strip, held at the cell's
/// position.
class FarmSpinItem : public Component {
 public:
  static void Describe(Schema<FarmSpinItem>& schema);

  void UpdatePosition(float position);
  void SetVisible(bool visible) { GetNode().SetActive(visible); }
  bool IsVisible() const { return GetNode().ActiveSelf(); }
  void SetupContext(std::shared_ptr<Context> context) { Context = std::move(context); }

  /// The item index now shown; -1 before the first layout.
  int Index = -1;

 private:
  void OnEnable() override;

  Ref<Animator> animator;
  float currentPosition = 0;
  std::shared_ptr<qm::Context> Context;
};

/// One reel of the farm's wheel: a short strip of the six reel items that the carousel turns. It turns by itself while
/// a spin waits for the server and settles on the item that the server named, or on any cell after a failure. It
/// lives and ends with its wheel.
class FarmSpinScrollview : public Component {
 public:
  static void Describe(Schema<FarmSpinScrollview>& schema);

  void SelectCell(int index, Action onComplete = {});
  void StartAutoScroll();
  void ScrollTo(std::string_view item);
  void StopSpin();
  void StopAuto() { isAuto = false; }
  void UpdatePosition(float position);
  void Refresh() { UpdatePosition(currentPosition); }
  void UpdateSelection(int index);

  bool IsAuto() const { return isAuto; }
  int SelectedIndex() const { return Context->SelectedIndex; }

 private:
  void OnStart() override;
  Routine TurnAround();
  /// Any cell but the last.
  int RandomCell() const;

  bool isAuto = false;
  int startIndex = 0;
  int itemNum = 6;
  Sound startAudioClip, stopAudioClip;
  Ref<Carousel> scroller;
  float cellInterval = 0.2f;
  float scrollOffset = 0.5f;
  bool loop = true;
  std::vector<Ref<FarmSpinItem>> pool;
  float currentPosition = 0;
  std::shared_ptr<qm::Context> Context = std::make_shared<qm::Context>();
};

}  // namespace qm
