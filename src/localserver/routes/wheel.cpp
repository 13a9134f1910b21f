// The lucky wheel, paid in its own tickets. The server draws the prizes and pays them at once.

#include "localserver/rewards.h"
#include "localserver/routes/routes.h"

namespace qm::localserver {
namespace {

constexpr int kOneSpin = 1;
constexpr int kTenSpins = 10;

Json SegmentView(const WheelSegment& segment) {
  return {{"type", segment.type}, {"value", segment.value}, {"rarity", segment.rarity}};
}

// Picks a segment with a chance in proportion to its weight, unless the dice hold a fixed result
// for "wheel", which is then looked up by type.
const WheelSegment& Draw(PlayerCall& call) {
  const auto& segments = call.tables.daily.wheel;
  if (const auto fixed = call.dice.Fixed("wheel")) return Dice::Named("wheel", segments, &WheelSegment::type, *fixed);
  int total = 0;
  for (const WheelSegment& segment : segments) total += segment.weight;
  Require(total > 0, "The server does not offer this.");
  int roll = call.dice.Below(total);
  // Each segment takes as many rolls as its weight. With weights 5, 3 and 2, a roll of 6 becomes 1
  // after the first and -2 after the second, so the second wins; 0 to 4 give the first, 8 and 9
  // the third.
  for (const WheelSegment& segment : segments) {
    if ((roll -= segment.weight) < 0) return segment;
  }
  return segments.back();
}

Json Tickets(PlayerCall& call) { return call.player.round.wheelTickets; }

Json Segments(PlayerCall& call) { return ArrayOf(call.tables.daily.wheel, SegmentView); }

Json Spin(PlayerCall& call) {
  const int spins = call.NumberParam("count");
  Require(spins == kOneSpin || spins == kTenSpins, "The wheel turns once or ten times.");
  // A reference, so the subtraction below changes the player's own count. The full price is
  // checked and taken before the first draw, so prizes can't help to pay for it.
  int& tickets = call.player.round.wheelTickets;
  Require(tickets >= spins, "You do not have enough tickets.");
  tickets -= spins;
  Json prizes = Json::array();
  for (int i = 0; i < spins; ++i) {
    const WheelSegment& prize = Draw(call);
    Grant(call, {prize.type, prize.value});
    prizes.push_back(SegmentView(prize));
  }
  return prizes;
}

}  // namespace

void AddWheelRoutes(Router& router) {
  router.Get("/api/users/ticket4gacha", Tickets);
  router.Get("/api/users/gacha/items", Segments);
  router.Get("/api/users/gacha/{count}", Spin);
}

}  // namespace qm::localserver
