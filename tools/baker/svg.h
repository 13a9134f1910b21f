#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/draw/atlas_index.h"
#include "engine/skeleton/skeleton_file.h"

namespace qm {

/// An SVG text that is ready to be rasterised, at one texel to its pixel.
struct Drawing {
  std::string id;
  std::filesystem::path source;
  std::string svg;
  /// Of the whole SVG, in canvas pixels, and in texels.
  Vec2 size{0};
  Texels texels{0};
  /// In pixels from the top left corner.
  Vec2 pivot{0};
  Insets slice;
  /// A slot is cut down to what it covers, and is dropped when that is nothing.
  bool isSlot = false;
};

struct SkinDrawings {
  std::vector<BakedGroup> groups;
  std::vector<Drawing> slots;
};

// Both throw AssetError for an SVG that is broken or that the rasteriser would get wrong.
Drawing ReadPicture(const std::filesystem::path& file, std::string id);
SkinDrawings ReadSkin(const SkeletonFile::Skin& skin, std::string_view skinId, float resolution);

}  // namespace qm
