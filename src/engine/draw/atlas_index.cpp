/*
 * Turns an AtlasIndex into one string of bytes and back, and packs a bitmap's pixels with zstd.
 * Writer and Reader are mirror images: each picks an overload by type and walks the fields in the
 * same order, with a count ahead of each string, vector and map. No names or types are stored, so
 * a field added or moved on one side must change on the other too.
 */
#include "engine/draw/atlas_index.h"

#include <zstd.h>

#include <cstring>

namespace qm {
namespace {

// A raw pointer passes this test as well, but its address means nothing when read back, so the
// structs written here must hold none.
template <class T>
concept Plain = std::is_trivially_copyable_v<T>;

// The file never leaves the machine that baked it, so values are stored as they lie in memory.
struct Writer {
  void operator()(const Plain auto& value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }
  void operator()(const std::string& text) {
    (*this)(text.size());
    bytes += text;
  }
  void operator()(const BakedGroup& group) { All(group.name, group.parent, group.pivot, group.additive, group.hidden); }
  template <class T>
  void operator()(const std::vector<T>& items) {
    (*this)(items.size());
    for (const T& item : items) (*this)(item);
  }
  template <class T>
  void operator()(const std::map<std::string, T, std::less<>>& items) {
    (*this)(items.size());
    for (const auto& [key, item] : items) All(key, item);
  }
  void All(const auto&... values) { ((*this)(values), ...); }

  std::string bytes;
};

struct Reader {
  void operator()(Plain auto& value) { std::memcpy(&value, Take(sizeof value).data(), sizeof value); }
  void operator()(std::string& text) { text = Take(Next<size_t>()); }
  void operator()(BakedGroup& group) { All(group.name, group.parent, group.pivot, group.additive, group.hidden); }
  template <class T>
  void operator()(std::vector<T>& items) {
    // A count larger than the data ends in the throw from Take, since each item uses up at least
    // one byte.
    for (auto count = Next<size_t>(); count > 0; --count) items.push_back(Next<T>());
  }
  template <class T>
  void operator()(std::map<std::string, T, std::less<>>& items) {
    for (auto count = Next<size_t>(); count > 0; --count) (*this)(items[Next<std::string>()]);
  }
  void All(auto&... values) { ((*this)(values), ...); }

  template <class T>
  T Next() {
    T value{};
    (*this)(value);
    return value;
  }
  std::string_view Take(size_t count) {
    if (count > bytes.size()) throw std::runtime_error("the atlas index is damaged");
    // Hands out the front and keeps the rest: with "abcdef" and a count of 2, it returns "ab" and
    // leaves "cdef".
    return std::exchange(bytes, bytes.substr(count)).substr(0, count);
  }

  std::string_view bytes;
};

}  // namespace

std::string AtlasIndex::SkinId(std::string_view skeleton, std::string_view skin) {
  return fmt::format("{}#{}", skeleton, skin);
}

std::string AtlasIndex::SlotId(std::string_view skinId, std::string_view slot) {
  return fmt::format("{}/{}", skinId, slot);
}

std::string AtlasIndex::Encode() const {
  Writer writer;
  writer.All(pages, pictures, skins);
  return std::move(writer.bytes);
}

AtlasIndex AtlasIndex::Decode(std::string_view bytes) {
  AtlasIndex index;
  Reader{bytes}.All(index.pages, index.pictures, index.skins);
  return index;
}

std::string CompressPixels(const Bitmap& bitmap) {
  constexpr int kLevel = 6;
  const auto raw = std::as_bytes(std::span(bitmap.pixels));
  std::string bytes(ZSTD_compressBound(raw.size()), 0);
  // The buffer starts at zstd's worst case and is cut to the length really written.
  bytes.resize(ZSTD_compress(bytes.data(), bytes.size(), raw.data(), raw.size(), kLevel));
  return bytes;
}

std::optional<Bitmap> ExpandPixels(std::string_view bytes, Texels size) {
  Bitmap bitmap(size);
  const auto raw = std::as_writable_bytes(std::span(bitmap.pixels));
  // zstd reports errors as huge sizes, so this one comparison catches both a failure and a wrong
  // length.
  if (ZSTD_decompress(raw.data(), raw.size(), bytes.data(), bytes.size()) != raw.size()) return std::nullopt;
  return bitmap;
}

}  // namespace qm
