#pragma once

#include "engine/serial/schema.h"

namespace qm {

/// Reads a record. A missing key, a null or a value of the wrong kind keeps the field's default, and unknown keys are
/// passed over. Empty text gives no record; broken JSON throws JsonError.
template <JsonField T>
std::shared_ptr<T> FromJson(std::string_view text) {
  std::shared_ptr<T> record;
  if (!Trim(text).empty()) JsonCodec<std::shared_ptr<T>>::Read(Json::Parse(text), record);
  return record;
}

/// The same for text from outside, where broken JSON is simply no record.
template <JsonField T>
std::shared_ptr<T> TryFromJson(std::string_view text) {
  try {
    return FromJson<T>(text);
  } catch (const JsonError&) {
    return nullptr;
  }
}

/// Writes every listed field, in order.
template <JsonField T>
std::string ToJson(const T& record) {
  return JsonCodec<T>::Write(record).Print();
}

}  // namespace qm
