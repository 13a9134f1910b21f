// The cards that the winner of a battle may open for gold.

#include "localserver/game/levels.h"
#include "localserver/rewards.h"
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

}  // namespace

void AddBonusCardRoutes(Router& router) { router.Get("/api/pve/openCard", OpenCard); }

}  // namespace qm::localserver
