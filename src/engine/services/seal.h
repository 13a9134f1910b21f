#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

inline constexpr size_t kSealKeySize = 32;

/// Bytes from the system's secure generator. The game's dice, which can be seeded, are no source for secrets.
std::string SecureRandomBytes(size_t count);

/// Two lower-case hexadecimal digits for each byte.
std::string ToHex(std::string_view bytes);

/// Enciphers and authenticates a secret (AES-256-GCM) as printable text. It opens only under the same key and label.
std::string Seal(std::string_view secret, std::string_view key, std::string_view label);
std::optional<std::string> Unseal(std::string_view sealed, std::string_view key, std::string_view label);

}  // namespace qm
