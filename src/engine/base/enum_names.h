#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace qm {

/// Members of an `enum class` are known by name from 0 up to this limit. Specialise it for one with larger values.
template <class Enum>
inline constexpr int kEnumLimit = 64;

namespace detail {

/// Cuts the member's name out of "... [Member = qm::Ease::Linear]". A value without a name is printed as a cast.
template <auto Member>
consteval std::string_view MemberName() {
  const std::string_view signature = __PRETTY_FUNCTION__;
  const size_t start = signature.find_last_of(":) ") + 1;
  return signature[start - 1] == ')' ? "" : signature.substr(start, signature.size() - start - 1);
}

template <class Enum>
inline constexpr auto kMemberNames = []<int... Values>(std::integer_sequence<int, Values...>) {
  return std::array<std::string_view, sizeof...(Values)>{MemberName<static_cast<Enum>(Values)>()...};
}(std::make_integer_sequence<int, kEnumLimit<Enum>>());

}  // namespace detail

/// The member's name as it is declared; empty for a value that is no member.
template <class Enum>
constexpr std::string_view EnumName(Enum member) {
  const auto index = static_cast<size_t>(member);
  return index < detail::kMemberNames<Enum>.size() ? detail::kMemberNames<Enum>[index] : "";
}

/// The member of exactly that name.
template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
  for (int value = 0; value < kEnumLimit<Enum> && !name.empty(); ++value) {
    if (detail::kMemberNames<Enum>[value] == name) return static_cast<Enum>(value);
  }
  return std::nullopt;
}

}  // namespace qm
