#pragma once

#include "engine/draw/draw_list.h"
#include "engine/skeleton/rig.h"

namespace qm {

struct SkeletonSkin {
  struct Slot {
    int bone = 0;
    Picture picture;
    Blend blend = Blend::Normal;
  };

  std::string name;
  Rig rig;
  /// In drawing order.
  std::vector<Slot> slots;
};

/// A skeleton's file joined with its baked skins. All who play the skeleton share it.
struct SkeletonData {
  SkeletonData(std::string id, SkeletonFile file);

  /// Null when there is none of that name.
  const SkeletonSkin* FindSkin(std::string_view name) const;
  const SkeletonAnimation* FindAnimation(std::string_view name) const;

  std::string id;
  SkeletonFile file;
  std::vector<SkeletonSkin> skins;
};

/// Names one skeleton, or none. It is as cheap to copy as a pointer; the file is read once and kept.
class SkeletonAsset {
 public:
  SkeletonAsset() = default;
  /// An unknown id is a logged error and gives no skeleton.
  explicit SkeletonAsset(std::string_view id);
  /// Data that the caller keeps alive.
  explicit SkeletonAsset(const SkeletonData& data) : data(&data) {}
  /// No skeleton, and no complaint, for an unknown id or a rig that has no skin.
  static SkeletonAsset Find(std::string_view id);

  explicit operator bool() const { return data != nullptr; }
  bool operator==(const SkeletonAsset&) const = default;
  const SkeletonData* operator->() const { return data; }

 private:
  const SkeletonData* data = nullptr;
};

/// A skeleton's id; the empty text is no skeleton.
void ReadField(const FieldSource& source, SkeletonAsset& value);

}  // namespace qm
