#pragma once

#include "engine/scene/component.h"

namespace qm {

class LevelUI;
struct ChapterData;

/// One chapter's map: a scrolling picture with a cell for each level. The level tab makes and destroys it.
class LevelSelectController : public Component {
 public:
  static void Describe(Schema<LevelSelectController>& schema);

  /// Fills the cells, scrolls to the level (0 for the player's own), and then raises whichever prompt is due. A chapter
  /// that is not held leaves the map unfilled.
  Task<> InitAllLevel(int chapter, int level);
  static Task<> ReloadChapterData();
  bool HasPerformMission(int level) const;
  void ScrollMap(int level) const;

 private:
  int CellCount() const { return static_cast<int>(levelBtn.size()); }
  void FillCells(int chapter);
  void MarkCell(const LevelUI& cell) const;

  std::vector<Ref<LevelUI>> levelBtn;
  Ref<Node> battleIcon, focusFx, content;

  std::shared_ptr<ChapterData> chapterData;
  std::vector<int> missionLevels;
};

}  // namespace qm
