#pragma once

#include <string_view>

#include "engine/base/date_time.h"

namespace qm {

/// The moment that a record's text names; `kEarliestDateTime` when it is empty or unreadable.
inline DateTime ServerDate(std::string_view text) { return ParseDateTime(text).value_or(kEarliestDateTime); }

}  // namespace qm
