#pragma once

#include <string>

#include "engine/async/task.h"

namespace qm {

/// The link with which a player invites others: it leads to the store, and carries the referral code there.
std::string LongShareLink(std::string_view refCode);

/// The short form, or the long link again when the answer holds none. Nothing when the request fails.
Task<std::optional<std::string>> ShortenLink(std::string longLink);

}  // namespace qm
