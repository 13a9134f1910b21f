/*
 * Ranks a bonus card by its type and decides which button it shows, from the records alone.
 */
#include "rewards/cards/bonus_ticket_rules.h"

#include "engine/base/enum_names.h"

namespace qm {

BonusTicketType RankOf(std::string_view type) {
  return ParseEnum<BonusTicketType>(type).value_or(BonusTicketType::bronze);
}

int RankPictureIndex(std::string_view type) {
  using enum BonusTicketType;
  const auto rank = ParseEnum<BonusTicketType>(type);
  if (!rank || *rank == bronze) return 0;
  return *rank == ruby || *rank == diamond ? 2 : 1;
}

std::string_view CardState(const CurrentBonusTicket* current, const BonusTicket& card) {
  // Tested before the amount, so a card of the running type shows its days left even when none are
  // owned. A remainDay of 0 counts as nothing running.
  if (current && current->remainDay > 0) {
    if (current->type == card.type) return kRemainsState;
    if (RankOf(card.type) < RankOf(current->type)) return kLowerState;
  }
  return card.amount <= 0 ? kNoEnoughState : kActiveState;
}

}  // namespace qm
