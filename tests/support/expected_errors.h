#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

namespace qm {

/// The errors logged since the last call. Those that a test leaves untaken fail it:
///
///     EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("no such skin")));
std::vector<std::string> TakeLoggedErrors();

void RecordLoggedError(LogLevel level, std::string_view message);

}  // namespace qm
