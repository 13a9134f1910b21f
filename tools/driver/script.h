#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qm::driver {

/// A step that could not be read or did not hold.
struct StepFailure : std::runtime_error {
  template <class... Args>
  explicit StepFailure(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// One word of a step. The conversions throw a `StepFailure` when it is something else.
struct Word {
  std::string text;
  bool quoted = false;

  int Integer() const;
  float Number() const;
  /// "on" or "off".
  bool Switch() const;
};

/// The words of a line. Quotes hold a word together, with \" \\ and \n inside them. A "#" that stands alone, or begins
/// the line, starts a comment.
std::vector<Word> SplitStep(std::string_view line);

}  // namespace qm::driver
