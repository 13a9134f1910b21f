#pragma once

#include <filesystem>

#include "engine/backend/window.h"
#include "engine/draw/dynamic_texture.h"
#include "engine/skeleton/pose.h"

namespace qm {

/// Draws assets side by side into PNG files, just as the game would draw them, and prints the files' names.
class ContactSheets {
 public:
  explicit ContactSheets(std::filesystem::path folder);

  void WritePictures(std::string_view name, std::span<const Picture> pictures);
  /// Every skin, and then every animation of the first skin at eight moments.
  void WriteSkeleton(SkeletonAsset asset);

 private:
  static constexpr Vec2 kSize{1920, 1200};

  void Begin(std::string_view name);
  /// Draws the next cell, with `bounds` scaled to fit `size`. It starts a new row or sheet when it must.
  void Cell(Vec2 size, const Rect& bounds, std::string_view label, const std::function<void()>& draw);
  void PoseCells(const std::vector<std::pair<std::string, Pose>>& poses);
  void EndRow();
  void EndSheet();
  void Label(std::string_view text, Vec2 pen);

  std::filesystem::path folder;
  Window window{{.size = kSize, .offscreen = true}};
  DrawList list;
  DynamicTexture letters;
  std::map<char, std::pair<TextureRegion, Rect>> glyphs;
  std::string sheetName;
  int sheetNumber = 0;
  /// From the top left.
  Vec2 cursor{0};
  float rowHeight = 0;
};

}  // namespace qm
