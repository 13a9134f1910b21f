#pragma once

#include <string>
#include <vector>

#include "localserver/call.h"

namespace qm::localserver {

/// Puts a mail of that kind into the player's mailbox, with each "{}" of its texts replaced by the next value.
void SendMail(PlayerCall& call, const MailKind& kind, const std::vector<std::string>& values);

/// Mails the rewards of each day that the running bonus card has covered since it last did.
void PayRunningCard(PlayerCall& call);

}  // namespace qm::localserver
