/*
 * Draws random text, digests secrets, runs the client's cipher and keeps files to their owner.
 * Encrypt and Decrypt both go through Transform, which works on raw bytes; around it they write or
 * read Base64 with the client's marks. Text that cannot be deciphered gives an empty result, while
 * the other failures that are checked throw.
 */
#include "localserver/base/secrets.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <memory>
#include <system_error>

namespace qm::localserver {
namespace {

constexpr std::string_view kBase64Marks = "+/=";
constexpr std::string_view kAddressMarks = "._-";

enum class Direction { Decipher = 0, Encipher = 1 };

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// The two sets of marks share none, so one replacement cannot undo another: "a+b=" becomes "a.b-"
// and back.
void SwapMarks(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t i = 0; i < from.size(); ++i) std::ranges::replace(text, from[i], to[i]);
}

std::optional<std::string> Transform(const Cipher& cipher, std::string_view input, Direction direction) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds 1 to 8 bytes, so that 8 bytes of plain text come out as 16.
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int body = 0;
  int tail = 0;
  // OpenSSL reads 24 bytes of key and 8 of iv through bare pointers, so both must be that long.
  if (!EVP_CipherInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr, Bytes(cipher.key), Bytes(cipher.iv),
                         static_cast<int>(direction)) ||
      !EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail)) {
    // Deciphering ends here when the input is not whole blocks of 8 bytes, or ends in no valid
    // padding.
    return std::nullopt;
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string RandomText(std::size_t length, std::string_view alphabet) {
  std::string text(length, '\0');
  for (char& letter : text) {
    std::uint64_t roll = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&roll), sizeof roll) != 1) {
      throw std::runtime_error("The system gives no random numbers");
    }
    letter = alphabet[roll % alphabet.size()];
  }
  return text;
}

std::string Digest(std::string_view secret) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(Bytes(secret), secret.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Cipher::Encrypt(std::string_view plain) const {
  const std::string bytes = Transform(*this, plain, Direction::Encipher).value();
  // The encoder makes 4 letters of 3 bytes and adds a NUL: 8 bytes need 13, and 16 are there.
  std::string text(2 * bytes.size(), '\0');
  text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size())));
  SwapMarks(text, kBase64Marks, kAddressMarks);
  return text;
}

std::optional<std::string> Cipher::Decrypt(std::string text) const {
  SwapMarks(text, kAddressMarks, kBase64Marks);
  std::string bytes(text.size(), '\0');
  // The decoder counts each padding mark as a byte.
  const auto length =
      EVP_DecodeBlock(Buffer(bytes), Bytes(text), static_cast<int>(text.size())) - std::ranges::count(text, '=');
  // Malformed text decodes to -1 and empty text to 0. Twelve letters with one "=" decode to 9,
  // which leaves 8.
  if (length <= 0) return std::nullopt;
  bytes.resize(length);
  return Transform(*this, bytes, Direction::Decipher);
}

void MakePrivateFolder(const std::filesystem::path& folder) {
  if (std::filesystem::create_directories(folder)) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  }
}

void WritePrivateFile(const std::filesystem::path& file, std::string_view contents) {
  // The draft lies beside the file, so that the rename stays on one file system and swaps it
  // whole.
  std::string draft = file.string() + ".XXXXXX";
  const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
  const bool written = descriptor >= 0 && write(descriptor, contents.data(), contents.size()) == std::ssize(contents);
  // Saved at once, as close may change errno.
  const int error = errno;
  if (descriptor >= 0) close(descriptor);
  if (!written) throw std::system_error(error, std::generic_category(), "Cannot write " + file.string());
  std::filesystem::rename(draft, file);
}

}  // namespace qm::localserver
