/*
 * Builds request paths segment by segment and converts text to and from percent encoding.
 */
#include "network/server_path.h"

#include <fmt/format.h>

#include <charconv>

namespace qm {

void ServerPath::Append(std::string_view segment) {
  if (segment == "." || segment == "..") valid = false;
  // Endpoints end with or without a slash; either way exactly one comes before the segment.
  if (!text.ends_with('/')) text += '/';
  // A slash inside the segment becomes %2F, so it cannot start another segment.
  text += PercentEncode(segment);
}

ServerPath operator/(ServerPath path, std::string_view segment) {
  path.Append(segment);
  return path;
}

ServerPath operator/(ServerPath path, int number) { return std::move(path) / std::to_string(number); }

std::string PercentEncode(std::string_view text) {
  constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~@";
  std::string encoded;
  for (const char letter : text) {
    if (kPlain.find(letter) != std::string_view::npos) {
      encoded += letter;
    } else {
      // Works byte by byte: "é" in UTF-8 becomes %C3%A9. The cast keeps bytes above 127 from being
      // formatted as negative numbers.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
  }
  return encoded;
}

std::string PercentDecode(std::string_view text) {
  constexpr size_t kEscapeLength = 3;
  std::string decoded;
  while (!text.empty()) {
    unsigned char byte = 0;
    const bool escaped = text.starts_with('%') && text.size() >= kEscapeLength &&
                         std::from_chars(&text[1], &text[2] + 1, byte, 16).ptr == &text[2] + 1;
    decoded += escaped ? static_cast<char>(byte) : text.front();
    text.remove_prefix(escaped ? kEscapeLength : 1);
  }
  return decoded;
}

}  // namespace qm
