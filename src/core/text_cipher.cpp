// The cipher of ToolHelper.
#include <openssl/evp.h>

#include "core/settings.h"
#include "core/tool_helper.h"

namespace qm::ToolHelper {
namespace {

constexpr size_t kBlockSize = 8;
constexpr std::string_view kStandardSigns = "+/=";
// Each sign pairs with the one at the same index above, so both strings need the same length and
// order.
constexpr std::string_view kOwnSigns = "._-";

// The values go to OpenSSL as its direction argument, where 0 deciphers and 1 enciphers, so the
// order matters.
enum Direction { kDecipher, kEncipher };

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string Translate(std::string text, std::string_view from, std::string_view to) {
  for (char& letter : text) {
    if (const size_t index = from.find(letter); index != std::string_view::npos) letter = to[index];
  }
  return text;
}

// The key's length picks the variant: 16 bytes for two-key triple DES, 24 for three-key. Any other
// length, a vector that is not 8 bytes or a failing OpenSSL call gives nullopt. When deciphering,
// the last call also checks the padding, which a wrong key usually spoils but may pass by chance.
std::optional<std::string> RunCipher(Direction direction, std::string_view input, std::string_view key) {
  const std::string& vector = GameSettings().cipherIv;
  const EVP_CIPHER* cipher = key.size() == 16 ? EVP_des_ede_cbc() : key.size() == 24 ? EVP_des_ede3_cbc() : nullptr;
  if (!cipher || vector.size() != kBlockSize) return std::nullopt;

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds 1 to 8 bytes, so one spare block is enough: 5 bytes become 8, and 8 become 16.
  std::string output(input.size() + kBlockSize, '\0');
  int body = 0, tail = 0;
  if (!EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(vector), direction) ||
      !EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail)) {
    return std::nullopt;
  }
  // Update wrote `body` bytes and the final call `tail` more; the rest of the buffer is unused.
  output.resize(body + tail);
  return output;
}

std::string ToBase64(std::string_view bytes) {
  // Four letters for every three bytes begun, plus one for the zero that OpenSSL appends: 8 bytes
  // need 13, and the resize then keeps 12.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  const int length = EVP_DecodeBlock(Buffer(bytes), Bytes(text), static_cast<int>(text.size()));
  // OpenSSL counts padding signs as decoded bytes: 12 letters ending in one "=" report 9, of which
  // 8 are real. Its -1 for bad input is below any padding, so it fails the next test too.
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  if (length < padding) return std::nullopt;
  bytes.resize(length - padding);
  return bytes;
}

}  // namespace

std::string Encrypt(std::string_view plainText, std::string_view key) {
  const auto bytes = RunCipher(kEncipher, plainText, key);
  if (!bytes) throw std::invalid_argument("the cipher needs a key of 16 or 24 bytes and a vector of 8");
  return base64_encode(ToBase64(*bytes));
}

// Undoes Encrypt in reverse order. Every failure ends as an empty string, which a caller cannot
// tell from an enciphered empty text.
std::string Decrypt(std::string_view toDecrypt, std::string_view key) {
  const auto bytes = FromBase64(base64_decode(std::string(toDecrypt)));
  return bytes ? RunCipher(kDecipher, *bytes, key).value_or("") : "";
}

std::string base64_encode(std::string text) { return Translate(std::move(text), kStandardSigns, kOwnSigns); }
std::string base64_decode(std::string text) { return Translate(std::move(text), kOwnSigns, kStandardSigns); }

}  // namespace qm::ToolHelper
