/*
 * Enciphers secrets with OpenSSL and carries them as hexadecimal text. Seal draws a nonce, lets
 * RunCipher encipher the text in place and fill the tag, and joins the three parts; Unseal cuts
 * them apart and has RunCipher check the tag. A failure to seal throws, while a failure to open
 * gives nullopt.
 */
#include "engine/services/seal.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <memory>
#include <stdexcept>

namespace qm {
namespace {

// A sealed text is the nonce, the tag and the enciphered secret, in hexadecimal.
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

// The order matters: the values 0 and 1 go straight to EVP_CipherInit_ex, where 0 deciphers and 1
// enciphers.
enum Direction { kDecipher, kEncipher };

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* WritableBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::optional<std::string> FromHex(std::string_view hex) {
  std::string bytes(hex.size() / 2, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char* digits = hex.data() + 2 * i;
    // Both characters must be digits: "4g" stops after the first and fails the whole text.
    if (std::from_chars(digits, digits + 2, WritableBytes(bytes)[i], 16).ptr != digits + 2) return std::nullopt;
  }
  return bytes;
}

/// Transforms `text` in place. Enciphering fills `tag`; deciphering checks it.
bool RunCipher(Direction direction, std::string_view key, std::string_view nonce, std::string_view label,
               std::string& text, std::string& tag) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* cipher = owner.get();
  int length = 0;
  // The key's length is checked first because OpenSSL reads 32 bytes whatever the view holds. The
  // label goes in without an output buffer, so it is authenticated but not enciphered. The
  // expected tag must be set before the final step, which checks it, and a new tag exists only
  // after that step. When deciphering fails, `text` has already been overwritten and must be
  // dropped, as Unseal does.
  return cipher && key.size() == kSealKeySize &&
         EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce), direction) &&
         EVP_CipherUpdate(cipher, nullptr, &length, Bytes(label), label.size()) &&
         EVP_CipherUpdate(cipher, WritableBytes(text), &length, Bytes(text), text.size()) &&
         (direction == kEncipher || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data())) &&
         EVP_CipherFinal_ex(cipher, WritableBytes(text) + length, &length) &&
         (direction == kDecipher || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()));
}

}  // namespace

std::string SecureRandomBytes(size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(WritableBytes(bytes), count) != 1) throw std::runtime_error("the system gives no random bytes");
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  return fmt::format("{:02x}", fmt::join(Bytes(bytes), Bytes(bytes) + bytes.size(), ""));
}

std::string Seal(std::string_view secret, std::string_view key, std::string_view label) {
  // A new nonce for each call, since GCM loses its protection when one repeats under the same key.
  const std::string nonce = SecureRandomBytes(kNonceSize);
  std::string text(secret);
  std::string tag(kTagSize, '\0');
  if (!RunCipher(kEncipher, key, nonce, label, text, tag)) throw std::runtime_error("cannot seal a secret");
  // A secret of 5 bytes gives 2 * (12 + 16 + 5) = 66 digits.
  return ToHex(nonce + tag + text);
}

std::optional<std::string> Unseal(std::string_view sealed, std::string_view key, std::string_view label) {
  const std::optional<std::string> bytes = FromHex(sealed);
  // Shorter input would make substr throw or yield a cut tag. Exactly 28 bytes is valid and holds
  // an empty secret.
  if (!bytes || bytes->size() < kNonceSize + kTagSize) return std::nullopt;
  std::string tag = bytes->substr(kNonceSize, kTagSize);
  std::string text = bytes->substr(kNonceSize + kTagSize);
  if (!RunCipher(kDecipher, key, bytes->substr(0, kNonceSize), label, text, tag)) return std::nullopt;
  return text;
}

}  // namespace qm
