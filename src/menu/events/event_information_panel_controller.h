#pragma once

#include "ui/carousel_context.h"
#include "ui/carousel_layout.h"
#include "ui/popup.h"

namespace qm {

class Animator;
class Button;
class Carousel;

/// One page of the events' guide.
class EventInformationElement : public Component {
 public:
  static void Describe(Schema<EventInformationElement>& schema);

  void SetupContext(std::shared_ptr<const Context> value) { context = std::move(value); }
  /// Holds the pose for that place across the carousel, from 0 to 1.
  void UpdatePosition(float position);

  /// Its place in the carousel; -1 before the first layout.
  int index = -1;

 private:
  void OnEnable() override { UpdatePosition(currentPosition); }
  void OnTap() { context->OnCellClicked(index); }

  Ref<Animator> animator;
  std::shared_ptr<const Context> context;
  float currentPosition = 0;
};

/// Explains the events on pages that are browsed by arrows, swipes and taps.
class EventInformationPanelController : public Popup {
 public:
  static void Describe(Schema<EventInformationPanelController>& schema);

  /// Brings that page to the centre. An index without a page is ignored.
  void SelectCell(int index);
  void OnScrollLeft() { Turn(-1); }
  void OnScrollRight() { Turn(1); }
  int SelectedIndex() const { return context->SelectedIndex; }

 private:
  void OnStart() override;
  void Turn(int pages);
  void UpdateSelection(int index);
  void UpdatePosition(float position);

  Ref<Carousel> scroller;
  CarouselLayout layout;
  std::vector<Ref<EventInformationElement>> pool;
  Ref<Button> leftBtn, rightBtn;

  /// The page that the arrows last chose; swipes and taps leave it alone.
  int currentScrollview = 0;
  float currentPosition = 0;
  std::shared_ptr<Context> context = std::make_shared<Context>();
};

}  // namespace qm
