#pragma once

#include "localserver/call.h"

// What the other groups of routes take from those of the daily round.

namespace qm::localserver {

/// The season's missions, which the start data and the load after a battle also carry.
Json MissionsView(PlayerCall& call);

// The advert rewards of the daily round. Each takes the request that the advert's finish carries.

/// "dailymission": pays the ladder's next step.
Json PayLadderStep(PlayerCall& call);
/// "dailyrewards": pays the step last paid once more, if it may be doubled.
Json DoubleLadderStep(PlayerCall& call);
/// "x2checkin": pays today's login reward once more, if it may be doubled.
Json DoubleLoginReward(PlayerCall& call);

}  // namespace qm::localserver
