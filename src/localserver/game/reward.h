#pragma once

#include <string>

#include "localserver/base/json.h"

namespace qm::localserver {

/// Something that is counted: "gold", "gem", "gmoxa", "energy", or such as "revival", "chestB", "boxA", "greenShard".
struct Reward {
  std::string type;
  int amount = 1;
  JSON_FIELDS(Reward, type, amount)
};

}  // namespace qm::localserver
