#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/draw/texture.h"

namespace qm {

struct BakedPicture;
struct FieldSource;

/// Names one baked picture, or none. It is as cheap to copy as a pointer, and needs neither a window nor the pixels.
class Picture {
 public:
  enum class Variant { Plain, Grey, Silhouette };

  Picture() = default;
  /// An unknown id is a logged error and gives no picture.
  explicit Picture(std::string_view id);
  /// No picture, and no complaint, for an unknown id.
  static Picture Find(std::string_view id);

  explicit operator bool() const { return entry != nullptr; }
  bool operator==(const Picture&) const = default;

  std::string_view Id() const;
  /// The last part of its id, after the folders: "chestB" for "icons/reward/chestB".
  std::string_view Name() const;
  /// In canvas pixels; zero without a picture.
  Vec2 Size() const;
  /// The point that a sprite stands on, in pixels from the bottom left.
  Vec2 Pivot() const;
  /// The picture's rectangle with its pivot at the origin.
  Rect Bounds() const { return {-Pivot(), Size() - Pivot()}; }
  Insets Slice() const;

  /// The same picture without its colours.
  Picture Grey() const { return {entry, Variant::Grey}; }
  /// Its shape in white, for flashes and flat tints.
  Picture Silhouette() const { return {entry, Variant::Silhouette}; }

  /// Where it lies in the atlas. No picture is plain white.
  TextureRegion Region() const;

 private:
  using Entry = std::pair<const std::string, BakedPicture>;
  Picture(const Entry* entry, Variant variant) : entry(entry), variant(entry ? variant : Variant::Plain) {}

  const Entry* entry = nullptr;
  Variant variant = Variant::Plain;
};

/// A picture's id; the empty text is no picture.
void ReadField(const FieldSource& source, Picture& value);

}  // namespace qm
