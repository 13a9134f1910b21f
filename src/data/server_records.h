#pragma once

#include "network/api_controller.h"

namespace qm {

/// Asks the game server for a record. Null when no answer came, which the pipeline has reported by then. An answer
/// that is not JSON ends the task with a JsonError.
template <class T>
Task<std::shared_ptr<ResponseBase<T>>> GetAnswer(ServerPath path) {
  std::string text;
  co_await Api().GetDataFromServer(path, [&](const std::string& answer) { text = answer; });
  co_return FromJson<ResponseBase<T>>(text);
}

/// The same with an extra query, which begins with "&".
template <class T>
Task<std::shared_ptr<ResponseBase<T>>> GetAnswer(ServerPath path, std::string query) {
  std::string text;
  co_await Api().GetDataFromServer(path, query, [&](const std::string& answer) { text = answer; });
  co_return FromJson<ResponseBase<T>>(text);
}

/// The same for just the answer's `data`; null also when it has none.
template <class T>
Task<std::shared_ptr<T>> GetRecord(ServerPath path) {
  const auto answer = co_await GetAnswer<T>(std::move(path));
  co_return answer ? answer->data : nullptr;
}

template <class T>
Task<std::shared_ptr<T>> GetRecord(ServerPath path, std::string query) {
  const auto answer = co_await GetAnswer<T>(std::move(path), std::move(query));
  co_return answer ? answer->data : nullptr;
}

/// A cached record or list is never absent: only one that did arrive takes its place.
template <class T>
void ReplaceIfPresent(std::shared_ptr<T>& cached, std::shared_ptr<T> received) {
  if (received) cached = std::move(received);
}

}  // namespace qm
