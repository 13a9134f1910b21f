/*
 * Picks a setting's remote text, or the built-in one when that is empty.
 */
#include "data/remote_texts.h"

#include "engine/services/services.h"

namespace qm {

std::string RemoteText::Load() const {
  const std::string remote = Platform().remoteConfig.GetString(key);
  return remote.empty() ? std::string(builtIn) : remote;
}

}  // namespace qm
