#pragma once

#include <functional>

namespace qm {

/// What the cells of a carousel share.
struct Context {
  int SelectedIndex = -1;
  std::function<void(int index)> OnCellClicked;
};

}  // namespace qm
