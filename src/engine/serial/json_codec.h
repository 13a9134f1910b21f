#pragma once

#include <concepts>
#include <limits>
#include <map>
#include <memory>
#include <optional>

#include "engine/serial/json.h"

namespace qm {

/// How a field's type is read from and written to JSON. `Read` answers false, and leaves the value as it was, for a
/// null or a value of another kind.
template <class T>
struct JsonCodec {};

template <class T>
concept JsonField = requires(const T& value) { JsonCodec<T>::Write(value); };

template <class T>
  requires std::same_as<T, bool> || std::same_as<T, std::string>
struct JsonCodec<T> {
  static bool Read(const Json& json, T& value) {
    if (const T* given = json.As<T>()) value = *given;
    return json.As<T>() != nullptr;
  }
  static Json Write(const T& value) { return {value}; }
};

template <class T>
  requires std::same_as<T, int> || std::same_as<T, int64_t> || std::floating_point<T>
struct JsonCodec<T> {
  static bool Read(const Json& json, T& value) {
    const int64_t* whole = json.As<int64_t>();
    if (!whole && !json.As<double>()) return false;
    const long double number = whole ? static_cast<long double>(*whole) : *json.As<double>();
    if (number < std::numeric_limits<T>::lowest() || number > std::numeric_limits<T>::max()) return false;
    value = static_cast<T>(number);
    return true;
  }
  static Json Write(T value) { return {std::conditional_t<std::integral<T>, int64_t, T>{value}}; }
};

/// Any value but null, as it stands.
template <>
struct JsonCodec<Json> {
  static bool Read(const Json& json, Json& value) {
    if (json.As<std::monostate>()) return false;
    value = json;
    return true;
  }
  static Json Write(const Json& value) { return value; }
};

/// An enumeration travels as its number.
template <class T>
  requires std::is_enum_v<T>
struct JsonCodec<T> {
  static bool Read(const Json& json, T& value) {
    auto number = static_cast<int>(value);
    const bool read = JsonCodec<int>::Read(json, number);
    value = static_cast<T>(number);
    return read;
  }
  static Json Write(T value) { return {static_cast<int64_t>(value)}; }
};

/// A shared record or array is absent until it is read.
template <JsonField T>
struct JsonCodec<std::shared_ptr<T>> {
  static bool Read(const Json& json, std::shared_ptr<T>& value) {
    auto fresh = std::make_shared<T>();
    if (!JsonCodec<T>::Read(json, *fresh)) return false;
    value = std::move(fresh);
    return true;
  }
  static Json Write(const std::shared_ptr<T>& value) { return value ? JsonCodec<T>::Write(*value) : Json(); }
};

template <JsonField T>
struct JsonCodec<std::optional<T>> {
  static bool Read(const Json& json, std::optional<T>& value) {
    T fresh{};
    if (!JsonCodec<T>::Read(json, fresh)) return false;
    value = std::move(fresh);
    return true;
  }
  static Json Write(const std::optional<T>& value) {
    return value || std::same_as<T, std::string> ? JsonCodec<T>::Write(value.value_or(T{})) : Json();
  }
};

/// An element that cannot be read is a default one, so an array of records never holds a null.
template <JsonField T>
struct JsonCodec<std::vector<T>> {
  static bool Read(const Json& json, std::vector<T>& value) {
    const Json::Array* items = json.As<Json::Array>();
    if (!items) return false;
    value.clear();
    for (const Json& item : *items) {
      T element{};
      JsonCodec<T>::Read(item, element);
      if constexpr (requires { typename T::element_type; }) {
        if (!element) element = std::make_shared<typename T::element_type>();
      }
      value.push_back(std::move(element));
    }
    return true;
  }
  static Json Write(const std::vector<T>& value) {
    Json::Array items;
    for (const auto& element : value) items.push_back(JsonCodec<T>::Write(element));
    return {std::move(items)};
  }
};

template <JsonField T>
struct JsonCodec<std::map<std::string, T>> {
  static bool Read(const Json& json, std::map<std::string, T>& value) {
    const Json::Members* members = json.As<Json::Members>();
    if (!members) return false;
    for (const auto& [key, item] : *members) JsonCodec<T>::Read(item, value[key]);
    return true;
  }
  static Json Write(const std::map<std::string, T>& value) {
    Json::Members members;
    for (const auto& [key, element] : value) members.push_back({key, JsonCodec<T>::Write(element)});
    return {std::move(members)};
  }
};

}  // namespace qm
