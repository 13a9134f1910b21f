#pragma once

#include "engine/serial/record.h"

namespace qm {

/// The envelope of every answer of the game server.
template <class T>
struct ResponseBase {
  static void Describe(Schema<ResponseBase>& schema) {
    schema.Field("code", &ResponseBase::code).Field("success", &ResponseBase::success);
    schema.Field("msg", &ResponseBase::msg).Field("data", &ResponseBase::data);
  }

  // An answer may also say neither.
  bool Succeeded() const { return success == true; }
  bool Refused() const { return success == false; }

  int code = 0;
  std::optional<bool> success;
  std::string msg;
  /// Null when the answer has none, which most callers take as a refusal.
  std::shared_ptr<T> data;
};

/// The envelope in an answer's text; null when the text is unreadable.
template <class T>
std::shared_ptr<ResponseBase<T>> ReadAnswer(std::string_view text) {
  return TryFromJson<ResponseBase<T>>(text);
}

/// Just its `data`; null when the text is unreadable or has none.
template <class T>
std::shared_ptr<T> ReadData(std::string_view text) {
  const auto answer = ReadAnswer<T>(text);
  return answer ? answer->data : nullptr;
}

/// The same for a request that the server may turn down: null also when the answer says that it did not succeed.
template <class T>
std::shared_ptr<T> ReadGranted(std::string_view text) {
  const auto answer = ReadAnswer<T>(text);
  return answer && !answer->Refused() ? answer->data : nullptr;
}

/// The body of an answer whose status is 400 or more.
struct ErrorResponse {
  static void Describe(Schema<ErrorResponse>& schema);

  int statusCode = 0;
  std::string message;
};

/// The body of a request whose content is enciphered.
struct EncryptData {
  static void Describe(Schema<EncryptData>& schema);

  std::string encryptData;
  /// The arena mode's name; empty for a lane battle.
  std::string type;
};

}  // namespace qm
