#pragma once

#include <string_view>

#include "data/records/recurring/bonus_ticket_data.h"

// Which button a bonus card shows, as plain functions of the records.

namespace qm {

/// A type that is no rank counts as bronze.
BonusTicketType RankOf(std::string_view type);

/// The picture of a rank in the sets of a card: 1 for gold, platinum and herald, 2 for ruby and diamond; 0 keeps the
/// template's own.
int RankPictureIndex(std::string_view type);

/// The states of a card's button.
inline constexpr char kActiveState[] = "Active";
inline constexpr char kNoEnoughState[] = "NoEnough";
inline constexpr char kRemainsState[] = "Remains";
inline constexpr char kLowerState[] = "Lower";

/// With the running card, if any: a card of its rank shows the days left, a lower one cannot be used, and any other
/// is used while one is owned.
std::string_view CardState(const CurrentBonusTicket* current, const BonusTicket& card);

}  // namespace qm
