#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace qm {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A JSON value, light enough for any header. Game code meets records instead: see record.h.
struct Json {
  struct Member;
  using Array = std::vector<Json>;
  using Members = std::vector<Member>;

  /// Numbers are read as int64_t or double; a float is only ever written, in its own shortest form.
  std::variant<std::monostate, bool, int64_t, double, float, std::string, Array, Members> value;

  /// Throws JsonError, whose text never quotes the input.
  static Json Parse(std::string_view text);
  std::string Print() const;

  /// The value when it is of that kind, else null.
  template <class Kind>
  const Kind* As() const {
    return std::get_if<Kind>(&value);
  }
  /// An object's member, or null.
  const Json* Find(std::string_view key) const;
};

struct Json::Member {
  std::string key;
  Json value;
};

}  // namespace qm
