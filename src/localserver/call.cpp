/*
 * Parses JSON bodies and numeric path parameters, and refuses what is malformed.
 */
#include "localserver/call.h"

#include <charconv>

namespace qm::localserver {

Json ParseBody(std::string_view text) {
  constexpr int kMaxDepth = 16;
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    // A Refusal is no Json::exception, so it passes the catch below.
    Require(depth <= kMaxDepth, kMalformed);
    return true;
  };
  try {
    return Json::parse(text, limitDepth);
  } catch (const Json::exception&) {
    Refuse(kMalformed);
  }
}

int Call::NumberParam(const std::string& name) const {
  const std::string& text = Param(name);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Parsing stops at the first other character, so "12a" fails on `end`; a number too large fails
  // on `error`.
  Require(error == std::errc() && end == text.data() + text.size(), kMalformed);
  return number;
}

}  // namespace qm::localserver
