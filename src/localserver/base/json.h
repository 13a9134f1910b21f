#pragma once

#include <nlohmann/json.hpp>

#include <concepts>
#include <string>

namespace qm::localserver {

using Json = nlohmann::json;

/// The value as text; bytes that are not UTF-8 are replaced.
inline std::string Dump(const Json& json, int indent = -1) {
  return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

/// An array of `view(element)` for each element.
template <class Range, class View>
Json ArrayOf(const Range& elements, View view) {
  Json array = Json::array();
  for (const auto& element : elements) array.push_back(view(element));
  return array;
}

}  // namespace qm::localserver

/// Lists the members of a struct that the tables or the database hold; an absent key keeps the member's default.
/// Unlike the library's own macros it yields templates, which cost nothing in the files that do not use them.
#define JSON_FIELDS(Type, ...)                                                              \
  template <std::same_as<Json> J>                                                           \
  friend void to_json(J& nlohmann_json_j, const Type& nlohmann_json_t) {                    \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                \
  }                                                                                         \
  template <std::same_as<Json> J>                                                           \
  friend void from_json(const J& nlohmann_json_j, Type& nlohmann_json_t) {                  \
    const Type nlohmann_json_default_obj{};                                                 \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__)) \
  }
