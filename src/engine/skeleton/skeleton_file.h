#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/keyframes.h"

namespace qm {

struct SkeletonAnimation {
  enum class Channel { Rotate, Move, Scale, Fade, Tint };
  struct Timeline {
    Channel channel;
    std::string bone;
    Keyframes keys;
  };
  struct Event {
    std::string name;
    float time = 0;
  };

  std::string name;
  float duration = 0;
  bool mirrored = false;
  std::vector<Timeline> timelines;
  /// In order of time.
  std::vector<Event> events;
};

/// A file of assets/skeletons, with all that it inherits. docs/assets.md describes the format.
struct SkeletonFile {
  struct Skin {
    std::string name;
    std::filesystem::path art;
    std::vector<std::string> hide;
    std::map<std::string, std::string> recolor;
  };
  struct Bone {
    std::string parent;
    std::optional<Vec2> pivot;
  };

  /// Throws AssetError for a broken one.
  static SkeletonFile Read(const std::filesystem::path& folder, std::string_view id);

  Vec2 origin{0};
  float scale = 1;
  float resolution = 1;
  std::vector<Skin> skins;
  std::map<std::string, Bone> bones;
  std::map<std::string, SkeletonAnimation, std::less<>> animations;
};

}  // namespace qm
