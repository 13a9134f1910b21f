/*
 * Turns a folder of SVG pictures and skeletons into one pixel file and an index of it. Assets are
 * read and rasterised in parallel, and their results gather in maps behind one mutex. Problems
 * gather the same way, and the output is written only when there are none. Writing comes after the
 * parallel work, so it reads the maps without the lock.
 */
#include "tools/baker/baker.h"

#include <mutex>

#include "engine/base/files.h"
#include "engine/base/parallel.h"
#include "engine/skeleton/rig.h"
#include "tools/baker/pages.h"
#include "tools/baker/raster.h"

namespace qm {
namespace fs = std::filesystem;
namespace {

// An id is the path below the folder without its extension: "art/fx/a.svg" gives "fx/a". A missing
// folder gives no ids.
std::vector<std::string> IdsIn(const fs::path& folder, std::string_view extension) {
  std::vector<std::string> ids;
  if (!exists(folder)) return ids;
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    if (file.extension() == extension) ids.push_back(file.lexically_relative(folder).replace_extension());
  }
  return ids;
}

class Baker {
 public:
  explicit Baker(const BakeFolders& folders) : folders(folders) {}

  std::vector<std::string> Bake() {
    std::error_code ignored;
    create_directories(folders.cache, ignored);
    InParallel(IdsIn(folders.assets / "art", ".svg"),
               [&](const std::string& id) { Add(ReadPicture(folders.assets / "art" / (id + ".svg"), id)); });
    InParallel(IdsIn(folders.assets / "skeletons", ".xml"), [&](const std::string& id) { AddSkeleton(id); });
    if (problems.empty()) Write();
    return {problems.begin(), problems.end()};
  }

 private:
  void InParallel(const std::vector<std::string>& ids, const std::function<void(const std::string&)>& bake) {
    qm::InParallel(ids.size(), [&](size_t i) {
      // Caught inside the task, so that a broken asset does not keep the others from being
      // checked.
      try {
        bake(ids[i]);
      } catch (const std::runtime_error& error) {
        const std::scoped_lock lock(mutex);
        problems.insert(error.what());
      }
    });
  }

  void AddSkeleton(const std::string& id) {
    const fs::path folder = folders.assets / "skeletons";
    const SkeletonFile file = SkeletonFile::Read(folder, id);
    for (const SkeletonFile::Skin& skin : file.skins) {
      const std::string skinId = AtlasIndex::SkinId(id, skin.name);
      SkinDrawings drawings = ReadSkin(skin, skinId, file.resolution * file.scale);
      try {
        // Built just to see whether its constructor throws. The message then gets the skeleton's
        // file name, and the check must come before the groups are moved away.
        [[maybe_unused]] const Rig check(file, drawings.groups);
      } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}.xml: {}", (folder / id).string(), error.what()));
      }
      for (const Drawing& slot : drawings.slots) Add(slot);
      // Locked only now, because `Add` takes the same mutex, which a thread cannot lock twice.
      const std::scoped_lock lock(mutex);
      index.skins[skinId] = std::move(drawings.groups);
    }
  }

  void Add(const Drawing& drawing) {
    Raster raster = Rasterise(drawing, folders.cache);
    if (raster.size == Texels(0)) return;
    // From texels back to canvas pixels: of a drawing 100 wide in 200 texels, 50 texels kept from
    // texel 20 on are 25 wide, and the pivot moves left by 10.
    const Vec2 size = drawing.size * Vec2(raster.size) / Vec2(drawing.texels);
    const Vec2 pivot = drawing.pivot - drawing.size * Vec2(raster.corner) / Vec2(drawing.texels);
    const std::scoped_lock lock(mutex);
    index.pictures[drawing.id] = {
        .size = size, .pivot = {pivot.x, size.y - pivot.y}, .slice = drawing.slice, .texels = raster.size + 2};
    pixels[drawing.id] = std::move(raster.compressed);
  }

  void Write() {
    // Skins have many parts in common. Those are stored once, and `LayOutPages` gives them one place.
    std::string pixelFile;
    // The width is part of the key, as the same bytes in rows of another width are another
    // picture. The views point into `pixels`, which must stay unchanged meanwhile.
    std::map<std::pair<int, std::string_view>, size_t> offsets;
    for (auto& [id, picture] : index.pictures) {
      const std::string& bytes = pixels[id];
      const auto [stored, isNew] = offsets.try_emplace({picture.texels.x, bytes}, pixelFile.size());
      if (isNew) pixelFile += bytes;
      picture.offset = stored->second;
      picture.length = bytes.size();
    }
    // Recognises shared pixels by their offset, so the offsets must be set before.
    LayOutPages(index);
    create_directories(folders.output);
    if (!ReplaceFile(folders.output / AtlasIndex::kPixelFile, pixelFile) ||
        !ReplaceFile(folders.output / AtlasIndex::kIndexFile, index.Encode())) {
      problems.insert(fmt::format("{}: cannot be written", folders.output.string()));
    }
  }

  const BakeFolders& folders;
  std::mutex mutex;
  AtlasIndex index;
  std::map<std::string, std::string> pixels;
  // A set, so that equal messages appear once and their order does not depend on the threads.
  std::set<std::string> problems;
};

}  // namespace

std::vector<std::string> BakeAtlas(const BakeFolders& folders) { return Baker(folders).Bake(); }

}  // namespace qm
