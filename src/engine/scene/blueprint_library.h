#pragma once

#include <filesystem>

#include "engine/scene/blueprint.h"

namespace qm {

/// Finds, reads and keeps the files of scenes/, templates/ and styles/. Its operations throw AssetError.
class BlueprintLibrary {
 public:
  /// Looks in this folder too, after the game's assets. Tests keep their scenes in one.
  static void AddFolder(std::filesystem::path folder);

  static const Blueprint& Scene(std::string_view name);
  static const Blueprint& Template(std::string_view id);

  static bool HasTemplate(std::string_view id);
  static std::vector<std::string> SceneNames();
  static std::vector<std::string> TemplateIds(std::string_view folder = "");

  /// A template as it is written.
  static const Element& TemplateFile(std::string_view id);
  static const std::vector<Attribute>& Style(std::string_view name, const SourceLine& usedAt);
};

}  // namespace qm
