#pragma once

#include <algorithm>
#include <vector>

namespace qm {

/// The ids of the tutorials that the player has finished.
struct TutorialData {
  bool HasCompleteTutorial(int id) const { return std::ranges::count(tutorials, id) > 0; }
  void CompleteTutorial(int id) { tutorials.push_back(id); }

  std::vector<int> tutorials;
};

}  // namespace qm
