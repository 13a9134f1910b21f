// The rules that the three evolution panels share, as plain functions of numbers.
#pragma once

#include <string>
#include <string_view>

namespace qm {

/// The colour of what the player has enough of, or not.
std::string_view EnoughTag(bool enough);

/// Gold is enough only when the player keeps some: equal to the cost is short.
bool GoldIsEnough(int cost, int gold);
/// The cost, in the colour of whether it is enough, after a blank.
std::string GoldText(int cost, bool enough);

/// A material is enough when the player holds at least the needed quantity.
bool MaterialIsEnough(int held, int needed);
/// The held quantity in the colour of whether it is enough, then "/" and the needed one.
std::string MaterialText(int held, int needed);

/// Seeds are enough only when the player keeps some, as gold.
bool SeedIsEnough(int needed, int held);
/// The needed number first, in the colour of whether it is enough, then "/" and the held one.
std::string SeedText(int needed, int held);

/// The localized label, then the chance in percent.
std::string SuccessRateText(int rate);

}  // namespace qm
