#include "engine/serial/json.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace qm {
namespace {

using Parsed = nlohmann::ordered_json;

constexpr int kDeepestNesting = 64;

Json Convert(Parsed& parsed, int depth) {
  if (depth > kDeepestNesting) throw JsonError("JSON is nested too deeply");
  if (parsed.is_boolean()) return {parsed.get<bool>()};
  if (parsed.is_number_unsigned() && parsed.get<uint64_t>() > INT64_MAX) return {parsed.get<double>()};
  if (parsed.is_number_integer()) return {parsed.get<int64_t>()};
  if (parsed.is_number()) return {parsed.get<double>()};
  if (parsed.is_string()) return {std::move(parsed.get_ref<std::string&>())};
  if (parsed.is_array()) {
    Json::Array items;
    for (Parsed& item : parsed) items.push_back(Convert(item, depth + 1));
    return {std::move(items)};
  }
  if (parsed.is_object()) {
    Json::Members members;
    for (auto& [key, value] : parsed.get_ref<Parsed::object_t&>()) members.push_back({key, Convert(value, depth + 1)});
    return {std::move(members)};
  }
  return {};
}

struct Printer {
  std::string out;

  void operator()(std::monostate) { out += "null"; }
  void operator()(std::integral auto whole) { out += fmt::to_string(whole); }
  void operator()(std::floating_point auto number) { out += fmt::to_string(std::isfinite(number) ? number : 0); }
  void operator()(const std::string& text) {
    out += Parsed(text).dump(-1, ' ', false, Parsed::error_handler_t::replace);
  }
  void operator()(const Json::Array& items) { List('[', items, ']'); }
  void operator()(const Json::Members& members) { List('{', members, '}'); }

  void Item(const Json& item) { std::visit(*this, item.value); }
  void Item(const Json::Member& member) {
    (*this)(member.key);
    out += ':';
    Item(member.value);
  }
  void List(char open, const auto& items, char close) {
    out += open;
    for (const auto& item : items) {
      if (&item != items.data()) out += ',';
      Item(item);
    }
    out += close;
  }
};

}  // namespace

Json Json::Parse(std::string_view text) {
  Parsed parsed = Parsed::parse(text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) throw JsonError("the text is not JSON");
  return Convert(parsed, 0);
}

std::string Json::Print() const {
  Printer printer;
  printer.Item(*this);
  return std::move(printer.out);
}

const Json* Json::Find(std::string_view key) const {
  const Members* members = As<Members>();
  if (!members) return nullptr;
  const auto found = std::ranges::find(*members, key, &Member::key);
  return found == members->end() ? nullptr : &found->value;
}

}  // namespace qm
