// The cards that the winner of a battle may open for gold, and the bonus cards of six ranks that run for some days and
// send their rewards by mail: when one is used, and on each later day that it runs.

#include "localserver/game/levels.h"
#include "localserver/rewards.h"
#include "localserver/routes/daily_mail.h"
#include "localserver/routes/routes.h"

namespace qm::localserver {
namespace {

struct Card {
  int cost = 0;
  Reward prize;
};

/// In the order in which they are dealt. The first is free, and the others are priced by what the level paid.
std::vector<Card> CardsFor(const Level& level) {
  return {{0, {"smallmana"}}, {level.gold / 2, {"gold", level.gold}}, {level.gold, {"medhealth"}}};
}

Json CardView(const Card& card) {
  return {{"cost", card.cost}, {"type", card.prize.type}, {"value", card.prize.amount}};
}

Json OpenCard(PlayerCall& call) {
  Battle& battle = call.player.battle;
  Require(battle.won, "Only a winner may open a card.");
  const std::vector<Card> cards = CardsFor(MakeLevel(call.tables, battle.level));
  Require(battle.cardsOpened < std::ssize(cards), "Every card has been opened.");

  const Card& card = cards[battle.cardsOpened++];
  call.player.Charge("gold", card.cost);
  Grant(call, card.prize);
  const bool wasLast = battle.cardsOpened == std::ssize(cards);
  return {{"reward", CardView(card)},
          {"nextReward", wasLast ? Json{{"value", 0}} : CardView(cards[battle.cardsOpened])}};
}

/// The rank of a bonus card of that type: its place in the table; none for an unknown type.
std::optional<std::ptrdiff_t> RankOf(const PlayerCall& call, const std::string& type) {
  const auto& kinds = call.tables.daily.cards;
  const auto kind = std::ranges::find(kinds, type, &BonusCardKind::type);
  return kind == kinds.end() ? std::nullopt : std::optional(kind - kinds.begin());
}

void MailCardRewards(PlayerCall& call, const BonusCardKind& kind) {
  MailKind mail = call.tables.daily.cardMail;
  mail.rewards = kind.rewards;
  SendMail(call, mail, {InLanguage(kind.name, call.player.language)});
}

/// Days left of the card that runs; 0 when none does.
Time RemainingDays(const PlayerCall& call) {
  const RunningCard& card = call.player.round.runningCard;
  return std::max<Time>(0, card.endDay - call.now / kDay);
}

Json BonusCards(PlayerCall& call) {
  PayRunningCard(call);
  const DailyRound& round = call.player.round;
  Json data{{"cards", ArrayOf(call.tables.daily.cards, [&](const BonusCardKind& kind) {
               return Json{{"type", kind.type},
                           {"description", InLanguage(kind.description, call.player.language)},
                           {"amount", CountOf(round.cards, kind.type)},
                           {"rewards", kind.rewards}};
             })}};
  if (RemainingDays(call) > 0) data["current"] = {{"type", round.runningCard.type}, {"remainDay", RemainingDays(call)}};
  return data;
}

/// A card of a lower rank than the one that runs cannot be used; one of the same or a higher rank starts afresh.
Json UseCard(PlayerCall& call) {
  const std::string& type = call.Param("type");
  const auto rank = RankOf(call, type);
  Require(rank.has_value(), "There is no such card.");
  RunningCard& running = call.player.round.runningCard;
  Require(RemainingDays(call) == 0 || *rank >= RankOf(call, running.type).value_or(0),
          "A card of a higher rank is running.");
  int& owned = call.player.round.cards[type];
  Require(owned > 0, "You have no card of this rank.");
  --owned;

  const BonusCardKind& kind = call.tables.daily.cards[*rank];
  const Time today = call.now / kDay;
  running = {.type = type, .endDay = today + kind.days, .paidDay = today};
  MailCardRewards(call, kind);
  return {{"maxDay", kind.days}, {"remainDay", kind.days}};
}

}  // namespace

void PayRunningCard(PlayerCall& call) {
  RunningCard& running = call.player.round.runningCard;
  const auto rank = RankOf(call, running.type);
  if (!rank) return;
  const Time lastDay = std::min(call.now / kDay, running.endDay - 1);
  for (; running.paidDay < lastDay; ++running.paidDay) MailCardRewards(call, call.tables.daily.cards[*rank]);
}

void AddBonusCardRoutes(Router& router) {
  router.Get("/api/pve/openCard", OpenCard);
  router.Get("/api/storage/cards", BonusCards);
  router.Get("/api/users/usecard/{type}", UseCard);
}

}  // namespace qm::localserver
