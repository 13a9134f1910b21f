#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/call.h"

namespace qm::localserver {

/// The services share one port; each has its own first path segment. A game server's is followed by its id.
inline constexpr const char* kGameRoot = "/game";
inline constexpr const char* kAccountRoot = "/account";
inline constexpr const char* kTrackingRoot = "/tracking";
inline constexpr const char* kShortenerRoot = "/links";

inline constexpr const char* kNotLoggedIn = "Please log in again.";

/// The envelope around what the game and account servers answer.
Json Envelope(Json data, bool success = true);

/// Finds the handler of a request. In a pattern, a segment such as "{plant}" matches any and is given to the handler.
class Router {
 public:
  using Handler = std::function<Json(Call&)>;
  using PlayerHandler = std::function<Json(PlayerCall&)>;

  /// Routes of the game servers, for the player whom the token names. The handler's result is the envelope's `data`.
  void Get(const std::string& pattern, PlayerHandler handler);
  void Post(const std::string& pattern, PlayerHandler handler);

  /// A route that checks no token. The pattern begins with its service's root; the result is the whole answer.
  void Open(const std::string& method, const std::string& pattern, Handler handler);

  struct Route {
    /// The method and the pattern.
    std::string name;
    std::vector<std::string> segments;
    Handler handler;
  };
  struct Match {
    const Route& route;
    std::map<std::string, std::string> params;
  };
  /// The path is as it was sent, so that an encoded "/" stays inside its segment. Refuses an unknown one.
  Match Find(const std::string& method, std::string_view path) const;

 private:
  void AddPlayerRoute(const std::string& method, const std::string& pattern, PlayerHandler handler);

  std::vector<Route> routes;
};

}  // namespace qm::localserver
