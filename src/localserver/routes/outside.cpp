// The services beside the game's own: tracking and the link shortener. Their answers have no envelope.

#include <fmt/format.h>

#include "localserver/database.h"
#include "localserver/routes/routes.h"

namespace qm::localserver {
namespace {

Json LogInToTracking(Call& call) {
  Require(!call.Field<std::string>("deviceId").empty(), kMalformed);
  return {{"accessToken", call.database.IssueTrackingToken()}};
}

Json TrackEvent(Call& call) {
  Require(call.database.IsTrackingToken(call.bearer), kNotLoggedIn, Status::Unauthorized);
  call.database.AddTrackedEvent(call.Field<std::string>("name"), call.Field<std::string>("value"), call.now);
  return {{"success", true}};
}

Json Shorten(Call& call) {
  const auto key = call.query.find("key");
  Require(key != call.query.end() && Digest(key->second) == Digest(call.settings.shortenerKey), "The key is wrong.",
          Status::Unauthorized);
  const std::string digest = Digest(call.Field<std::string>("longDynamicLink"));
  return {{"shortLink", fmt::format("{}/{:.8}", call.settings.shortenerDomain, digest)}};
}

}  // namespace

void AddOutsideRoutes(Router& router) {
  router.Open("POST", std::string(kTrackingRoot) + "/api/auth/login", LogInToTracking);
  router.Open("POST", std::string(kTrackingRoot) + "/api/user/event", TrackEvent);
  router.Open("POST", std::string(kShortenerRoot) + "/v1/shortLinks", Shorten);
}

}  // namespace qm::localserver
