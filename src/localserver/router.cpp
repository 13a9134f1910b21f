/*
 * Matches requests to handlers by comparing lists of segments, in which the HTTP method is simply
 * the first. Routes are split once, when they are added, and a request is split the same way in
 * Find, which takes the first route that fits. Player routes are open routes whose handler is
 * wrapped in AnswerPlayer: it checks the token, loads the player, runs the handler, saves and adds
 * the envelope.
 */
#include "localserver/router.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <ranges>

#include "localserver/database.h"

namespace qm::localserver {
namespace {

std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '%') {
      const char* digits = text.data() + i + 1;
      // The length is tested first, so that from_chars stays inside the text. Both digits must be
      // read: "%2F" gives "/", while "%4" at the end and "%4G" are refused.
      Require(i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2, kMalformed);
      i += 2;
    }
    decoded += static_cast<char>(byte);
  }
  return decoded;
}

/// The method, then each segment of the path.
std::vector<std::string> Segments(const std::string& method, std::string_view path) {
  std::vector<std::string> segments{method};
  for (const auto segment : std::views::split(path, '/')) {
    // Empty segments are dropped, so "/a//b/" and "/a/b" match the same routes.
    if (!segment.empty()) segments.push_back(PercentDecoded({segment.begin(), segment.end()}));
  }
  return segments;
}

std::optional<std::map<std::string, std::string>> Bind(const std::vector<std::string>& pattern,
                                                       const std::vector<std::string>& segments) {
  if (pattern.size() != segments.size()) return std::nullopt;
  std::map<std::string, std::string> params;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i].starts_with('{')) {
      // Strips the braces, so "{plant}" is bound under "plant".
      params[pattern[i].substr(1, pattern[i].size() - 2)] = segments[i];
    } else if (pattern[i] != segments[i]) {
      return std::nullopt;
    }
  }
  return params;
}

// A handler that throws leaves SavePlayer unreached, so refusing halfway through does not store
// the changes made to the loaded player.
Json AnswerPlayer(Call& request, const std::string& route, const Router::PlayerHandler& handler) {
  const auto login = request.database.FindLogin(request.bearer);
  // A token counts on its own server only: one issued for server 1 is refused under /game/2 just
  // as an unknown one is.
  Require(login && login->server == request.NumberParam("server"), kNotLoggedIn, Status::Unauthorized);
  PlayerCall call{request, request.database.LoadPlayer(login->player), route};
  request.language = call.player.language;
  call.player.CatchUp(call.now);
  Json data = handler(call);
  call.database.SavePlayer(call.player);
  // A handler may clear call.success to report a failure without throwing. The player is still
  // saved, and the envelope's code stays Ok.
  return Envelope(std::move(data), call.success);
}

}  // namespace

Json Envelope(Json data, bool success) {
  return {{"code", Status::Ok}, {"success", success}, {"msg", ""}, {"data", std::move(data)}};
}

void Router::Get(const std::string& pattern, PlayerHandler handler) {
  AddPlayerRoute("GET", pattern, std::move(handler));
}

void Router::Post(const std::string& pattern, PlayerHandler handler) {
  AddPlayerRoute("POST", pattern, std::move(handler));
}

void Router::AddPlayerRoute(const std::string& method, const std::string& pattern, PlayerHandler handler) {
  // The doubled braces come out as a literal "{server}", so "/api/pvp/getPVPMode" becomes
  // "/game/{server}/api/pvp/getPVPMode". The handler's call keeps the short pattern, which the
  // reward log looks up.
  Open(method, fmt::format("{}/{{server}}{}", kGameRoot, pattern),
       [pattern, handler = std::move(handler)](Call& call) { return AnswerPlayer(call, pattern, handler); });
}

void Router::Open(const std::string& method, const std::string& pattern, Handler handler) {
  routes.push_back({method + ' ' + pattern, Segments(method, pattern), std::move(handler)});
}

Router::Match Router::Find(const std::string& method, std::string_view path) const {
  const std::vector<std::string> segments = Segments(method, path);
  for (const Route& route : routes) {
    // The order of registration decides between patterns that both fit, so a literal segment has
    // to be added before a placeholder in the same position. The Match refers into `routes`, and
    // adding a route while it is in use may leave that reference dangling.
    if (auto params = Bind(route.segments, segments)) return {route, std::move(*params)};
  }
  Refuse("The server does not offer this.", Status::NotFound);
}

}  // namespace qm::localserver
