/*
 * Loads skeletons by id and joins each file with the baked atlas. SkeletonAsset::Find reads a file
 * on the first request and keeps the result in a static map; the SkeletonData constructor then
 * builds a rig and the slots for each declared skin. An asset is only a pointer to such data, so
 * copies of it share everything.
 */
#include "engine/skeleton/skeleton_data.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/draw/atlas.h"
#include "engine/serial/markup_codec.h"

namespace qm {

SkeletonData::SkeletonData(std::string skeletonId, SkeletonFile source)
    : id(std::move(skeletonId)), file(std::move(source)) {
  const auto& bakedSkins = Atlas::Baked().Index().skins;
  for (const SkeletonFile::Skin& declared : file.skins) {
    const std::string skinId = AtlasIndex::SkinId(id, declared.name);
    std::span<const BakedGroup> groups;
    if (const auto baked = bakedSkins.find(skinId); baked != bakedSkins.end()) groups = baked->second;

    SkeletonSkin& skin = skins.emplace_back(SkeletonSkin{declared.name, Rig(file, groups)});
    for (const BakedGroup& group : groups) {
      // A group without a picture gets no slot but keeps its bone, so it can still carry others.
      // The rig was built from these same groups, which is why the bone is looked up without a
      // fallback.
      if (const Picture picture = Picture::Find(AtlasIndex::SlotId(skinId, group.name))) {
        skin.slots.push_back({skin.rig.Find(group.name).value(), picture, group.additive ? Blend::Add : Blend::Normal});
      }
    }
  }
}

const SkeletonSkin* SkeletonData::FindSkin(std::string_view name) const {
  const auto found = std::ranges::find(skins, name, &SkeletonSkin::name);
  return found == skins.end() ? nullptr : &*found;
}

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view name) const {
  const auto found = file.animations.find(name);
  return found == file.animations.end() ? nullptr : &found->second;
}

SkeletonAsset::SkeletonAsset(std::string_view id) : SkeletonAsset(Find(id)) {
  if (!data) Log::Error("There is no skeleton \"{}\"", id);
}

SkeletonAsset SkeletonAsset::Find(std::string_view id) {
  static std::map<std::string, SkeletonData, std::less<>> loaded;
  auto found = loaded.find(id);
  if (found == loaded.end()) {
    // Ids come from the server too, so only what the baker knows is ever turned into a path.
    const auto& skins = Atlas::Baked().Index().skins;
    const std::string prefix = AtlasIndex::SkinId(id, "");
    // The keys are sorted, so if any skin starts with the prefix, the first key not below it does.
    const auto skin = skins.lower_bound(prefix);
    if (skin == skins.end() || !skin->first.starts_with(prefix)) return {};
    const std::string key(id);
    // Entries of a std::map never move, so the pointers held by assets stay valid as more are
    // loaded. When Read throws, nothing is stored, and the next request reads the file again.
    found = loaded.try_emplace(key, key, SkeletonFile::Read(AssetFolder() / "skeletons", id)).first;
  }
  return SkeletonAsset(found->second);
}

void ReadField(const FieldSource& source, SkeletonAsset& value) {
  value = SkeletonAsset::Find(source.text);
  if (!value && !source.text.empty()) source.Fail("a skeleton");
}

}  // namespace qm
