#pragma once

#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <string_view>

#include "localserver/base/dice.h"
#include "localserver/base/refusal.h"
#include "localserver/base/secrets.h"
#include "localserver/game/player.h"
#include "localserver/game/tables.h"
#include "localserver/local_server.h"

namespace qm::localserver {

class Database;

inline constexpr const char* kMalformed = "The server could not read the request.";

/// Refuses the request unless the text is JSON.
Json ParseBody(std::string_view text);

/// A member of an object that a client sent. Refuses the request when it is absent or of another type.
template <class T>
T Field(const Json& object, const char* key) {
  try {
    const Json& value = object.at(key);
    if constexpr (std::same_as<T, int>) {
      Require(value.is_number_integer() && std::abs(value.get<double>()) <= std::numeric_limits<int>::max(),
              kMalformed);
    }
    return value.get<T>();
  } catch (const Json::exception&) {
    Refuse(kMalformed);
  }
}

/// One request, and all that its handler may use. It lives for the length of one transaction.
struct Call {
  /// The decoded path segment that the route's pattern calls `{name}`.
  const std::string& Param(const std::string& name) const { return params.at(name); }
  int NumberParam(const std::string& name) const;

  template <class T>
  T Field(const char* key) const {
    return localserver::Field<T>(body, key);
  }

  const Tables& tables;
  const ClientSettings& settings;
  const Cipher& cipher;
  const std::filesystem::path& outbox;
  Database& database;
  Dice& dice;
  Time now;
  /// What a refusal is written in: the player's language, once the request has named the player.
  std::string& language;
  /// What an account that a login opens speaks.
  const std::string& accountLanguage;

  std::map<std::string, std::string> params;
  std::multimap<std::string, std::string> query;
  std::string bearer;
  Json body;
};

/// A request of a player who is logged in. The player is saved when the handler returns.
struct PlayerCall : Call {
  Player player;
  /// The pattern of the route that took the request, such as "/api/pve/end".
  std::string route;
  /// The envelope's flag.
  bool success = true;
};

}  // namespace qm::localserver
