#pragma once

#include "engine/animation/state_machine.h"
#include "ui/carousel_context.h"
#include "ui/carousel_layout.h"

namespace qm {

class Carousel;
class IslandElement;

/// The menu screen on which a chapter is chosen: it turns a carousel's position into the poses of the islands.
class IslandPanelController : public State {
 public:
  static void Describe(Schema<IslandPanelController>& schema);

  /// Brings that island to the centre. An index without an island is ignored.
  void SelectCell(int index);
  void UpdateSelection(int index);
  /// The position counts islands: at 1.5 the centre lies between the second and the third.
  void UpdatePosition(float position);
  void Refresh() { UpdatePosition(currentPosition); }
  const Context& GetContext() const { return *context; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

  int islandNum = 0;
  Ref<Carousel> scroller;
  CarouselLayout layout;
  /// In the order of the chapters.
  std::vector<Ref<IslandElement>> pool;

  float currentPosition = 0;
  std::shared_ptr<Context> context = std::make_shared<Context>();
};

}  // namespace qm
