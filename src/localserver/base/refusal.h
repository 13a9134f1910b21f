#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace qm::localserver {

enum class Status { Ok = 200, BadRequest = 400, Unauthorized = 401, NotFound = 404, Broken = 500 };

/// Ends a request and undoes what it changed. The client shows the message to the player, in the player's language
/// when the tables have it there: the message is written in English, with "{}" for each of the values.
struct Refusal : std::runtime_error {
  explicit Refusal(const std::string& message, Status status = Status::BadRequest)
      : std::runtime_error(message), message(message), status(status) {}
  Refusal(const std::string& message, std::vector<std::string> values, Status status = Status::BadRequest)
      : std::runtime_error(message), message(message), values(std::move(values)), status(status) {}

  std::string message;
  std::vector<std::string> values;
  Status status;
};

/// A refusal whose changes are kept, so that a failed attempt can be counted.
struct CountedRefusal : Refusal {
  using Refusal::Refusal;
};

[[noreturn]] inline void Refuse(const std::string& message, Status status = Status::BadRequest) {
  throw Refusal(message, status);
}

inline void Require(bool condition, const std::string& message, Status status = Status::BadRequest) {
  if (!condition) Refuse(message, status);
}

}  // namespace qm::localserver
