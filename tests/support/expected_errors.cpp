/*
 * Keeps logged errors in one shared list; taking them empties it, so each is handed out once.
 */
#include "tests/support/expected_errors.h"

#include <utility>

namespace qm {
namespace {
std::vector<std::string> errors;
}

std::vector<std::string> TakeLoggedErrors() { return std::exchange(errors, {}); }

void RecordLoggedError(LogLevel level, std::string_view message) {
  if (level == LogLevel::Error) errors.emplace_back(message);
}

}  // namespace qm
