#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qm::localserver {

inline constexpr std::string_view kDigits = "0123456789";
inline constexpr std::string_view kLettersAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

/// Unguessable, whatever the dice.
std::string RandomText(std::size_t length, std::string_view alphabet = kLettersAndDigits);

/// SHA-256 in hexadecimal: what the database holds in place of a token, a code or a device id.
std::string Digest(std::string_view secret);

/// The client's text cipher: Triple DES in CBC mode, written in Base64 with "._-" for "+/=".
struct Cipher {
  static constexpr std::size_t kKeyLength = 24;
  static constexpr std::size_t kIvLength = 8;

  std::string Encrypt(std::string_view plain) const;
  /// Nothing when the text was not made with this key.
  std::optional<std::string> Decrypt(std::string text) const;

  std::string key;
  std::string iv;
};

/// Makes the folder, if it is missing, so that only its owner can enter it.
void MakePrivateFolder(const std::filesystem::path& folder);

/// Replaces the file in one step with one that only its owner can read. Throws on failure.
void WritePrivateFile(const std::filesystem::path& file, std::string_view contents);

}  // namespace qm::localserver
