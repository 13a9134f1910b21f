#pragma once

#include <string>
#include <string_view>

namespace qm {

/// An entry of the catalogue `Subdirectory`.
struct Endpoint {
  std::string_view path;
};

/// An endpoint with its suffixes. This is the one way in which an id, an address or other outside text gets into a
/// path: each becomes exactly one percent-encoded segment.
///
///     Subdirectory::Levelup / plant->Id() / "levelup"
class ServerPath {
 public:
  ServerPath(Endpoint endpoint) : text(endpoint.path) {}

  /// False once a segment was "." or "..", which no encoding makes harmless. Such a request is never sent, and fails.
  bool Valid() const { return valid; }
  const std::string& Text() const { return text; }

  void Append(std::string_view segment);

 private:
  std::string text;
  bool valid = true;
};

ServerPath operator/(ServerPath path, std::string_view segment);
ServerPath operator/(ServerPath path, int number);

/// Leaves only letters, digits, "-", ".", "_", "~" and "@" as they are. Also right for a value in a query.
std::string PercentEncode(std::string_view text);
/// Leaves a "%" that no two hexadecimal digits follow as it is.
std::string PercentDecode(std::string_view text);

}  // namespace qm
