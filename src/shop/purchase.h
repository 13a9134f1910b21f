#pragma once

#include <string>
#include <string_view>

#include "engine/async/task.h"

namespace qm {

/// Whether the server handed the item over: it did not say otherwise, and it says so or sends the player's record.
bool IsPurchaseAccepted(std::string_view answer);

/// Buys one of a catalogue item, and gives whether the server agreed. The caller books the item and its price.
Task<bool> BuyItem(std::string itemId);

}  // namespace qm
