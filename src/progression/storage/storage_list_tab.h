#pragma once

#include "engine/scene/component.h"

namespace qm {

class OptimizedScrollRect;
class RewardItem;
class Text;

/// Shows a tab's own loading cover up to the end of a task's scope, however its request ends.
class [[nodiscard]] CoverScope {
 public:
  explicit CoverScope(const Ref<Node>& cover) : cover(cover) { cover->SetActive(true); }
  ~CoverScope() { Lift(); }
  CoverScope(const CoverScope&) = delete;
  CoverScope& operator=(const CoverScope&) = delete;

  void Lift() const {
    if (cover) cover->SetActive(false);
  }

 private:
  Ref<Node> cover;
};

/// What the storage's tabs share: a recycling list of cards, the selection frame, and the panel that tells of the
/// selected record with its icon, name, description, quantity and button. Each tab keeps the record that was selected,
/// so that its button acts on that one whatever a recycled cell shows by then.
class StorageListTab : public Component {
 public:
  static void Describe(Schema<StorageListTab>& schema);

 protected:
  /// No button, no name, the text of an empty list and a quantity of 0.
  void ShowEmpty() const;
  /// The quantity label followed directly by the number.
  static std::string QuantityText(int quantity);
  /// Moves the selection frame onto the card.
  void FrameCard(Node& card) const;
  /// For a cell that is bound anew: the frame goes with the selected record, and leaves a cell that shows another.
  void FollowSelection(Node& card, bool isSelected) const;

  Ref<RewardItem> itemIcon;
  Ref<OptimizedScrollRect> scrollRect;
  Ref<Text> nameTxt, descriptionTxt;
  Ref<Node> selectedFrame, buttonState;
};

}  // namespace qm
