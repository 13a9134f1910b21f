#include "engine/skeleton/skeleton_file.h"

#include "engine/base/text.h"
#include "engine/base/xml_file.h"

namespace qm {
namespace {

using Channel = SkeletonAnimation::Channel;

const std::map<std::string_view, Channel> kChannels = {{"Rotate", Channel::Rotate},
                                                       {"Move", Channel::Move},
                                                       {"Scale", Channel::Scale},
                                                       {"Fade", Channel::Fade},
                                                       {"Tint", Channel::Tint}};

class SkeletonReader {
 public:
  explicit SkeletonReader(std::filesystem::path folder) : folder(std::move(folder)) {}

  SkeletonFile Read(std::string_view id) {
    Merge(id);
    // Copies are made last, so that an inherited mirror follows the animation that replaced its original.
    while (!copies.empty()) Resolve(copies.begin()->first);
    return std::move(skeleton);
  }

 private:
  struct Copy {
    std::string original;
    bool mirrored;
    std::string where;
  };

  std::filesystem::path PathOf(std::string_view id) const { return folder / fmt::format("{}.xml", id); }

  void Merge(std::string_view id) {
    const XmlFile file(PathOf(id));
    const pugi::xml_node root = file.Root();
    if (std::string_view(root.name()) != "Skeleton") file.Fail(root, "the root must be <Skeleton>");
    if (!visited.emplace(id).second) file.Fail(root, "the skeleton inherits from itself");
    file.Allow(root, {"from", "origin", "scale", "resolution"});
    if (const std::string_view base = root.attribute("from").value(); !base.empty()) {
      if (!exists(PathOf(base))) file.Fail(root, fmt::format("there is no skeleton \"{}\"", base));
      Merge(base);
      skeleton.skins.clear();
    }
    skeleton.origin = file.Point(root, "origin").value_or(skeleton.origin);
    skeleton.scale = file.Number(root, "scale").value_or(skeleton.scale);
    skeleton.resolution = file.Number(root, "resolution").value_or(skeleton.resolution);
    if (skeleton.scale <= 0 || skeleton.resolution <= 0) file.Fail(root, "scale and resolution must be above 0");

    for (const pugi::xml_node child : root.children()) {
      const std::string_view kind = child.name();
      if (kind == "Skin") {
        ReadSkin(file, child);
      } else if (kind == "Bone") {
        file.Allow(child, {"name", "parent", "pivot"});
        skeleton.bones[file.Required(child, "name")] = {child.attribute("parent").value(), file.Point(child, "pivot")};
      } else if (kind == "Animation") {
        ReadAnimation(file, child);
      } else {
        file.Fail(child, fmt::format("a skeleton cannot hold <{}>", kind));
      }
    }
  }

  void ReadSkin(const XmlFile& file, pugi::xml_node node) {
    file.Allow(node, {"name", "art", "hide", "recolor"});
    SkeletonFile::Skin skin{file.Required(node, "name"), file.Path().parent_path() / file.Required(node, "art")};
    if (!exists(skin.art)) file.Fail(node, fmt::format("there is no file {}", skin.art.filename().string()));
    if (std::ranges::count(skeleton.skins, skin.name, &SkeletonFile::Skin::name) > 0) {
      file.Fail(node, fmt::format("the skin \"{}\" is there already", skin.name));
    }
    for (const std::string_view group : Words(node.attribute("hide").value())) skin.hide.emplace_back(group);
    for (const std::string_view swap : Words(node.attribute("recolor").value())) {
      const std::vector<std::string> colors = Split(swap, '=');
      if (colors.size() != 2) file.Fail(node, fmt::format("\"{}\" is not old=new", swap));
      skin.recolor[colors[0]] = colors[1];
    }
    skeleton.skins.push_back(std::move(skin));
  }

  void ReadAnimation(const XmlFile& file, pugi::xml_node node) {
    const std::string name = file.Required(node, "name");
    skeleton.animations.erase(name);
    copies.erase(name);
    if (const bool mirrored = node.attribute("mirror"); mirrored || node.attribute("same")) {
      const char* kind = mirrored ? "mirror" : "same";
      file.Allow(node, {"name", kind});
      if (node.first_child()) file.Fail(node, "a copy of an animation holds nothing of its own");
      copies[name] = {file.Required(node, kind), mirrored, file.Where(node)};
      return;
    }

    file.Allow(node, {"name", "duration"});
    SkeletonAnimation& animation = skeleton.animations[name] = {.name = name};
    for (const pugi::xml_node child : node.children()) {
      if (std::string_view(child.name()) == "Event") {
        file.Allow(child, {"name", "time"});
        animation.events.push_back({file.Required(child, "name"), file.Number(child, "time").value_or(0)});
        animation.duration = std::max(animation.duration, animation.events.back().time);
      } else {
        animation.timelines.push_back(ReadTimeline(file, child));
        animation.duration = std::max(animation.duration, animation.timelines.back().keys.Duration());
      }
    }
    animation.duration = file.Number(node, "duration").value_or(animation.duration);
    std::ranges::stable_sort(animation.events, {}, &SkeletonAnimation::Event::time);
    if (!animation.events.empty() && animation.events.back().time > animation.duration) {
      file.Fail(node, fmt::format("the event \"{}\" comes after the end", animation.events.back().name));
    }
  }

  static SkeletonAnimation::Timeline ReadTimeline(const XmlFile& file, pugi::xml_node node) {
    const auto channel = kChannels.find(node.name());
    if (channel == kChannels.end()) file.Fail(node, fmt::format("an animation cannot hold <{}>", node.name()));
    const char* target = node.attribute("slot") ? "slot" : "bone";
    file.Allow(node, {target, "keys"});
    try {
      return {channel->second, file.Required(node, target), Keyframes(file.Required(node, "keys"))};
    } catch (const std::invalid_argument& error) {
      file.Fail(node, error.what());
    }
  }

  void Resolve(std::string name) {
    const Copy copy = std::move(copies.extract(name).mapped());
    if (copies.contains(copy.original)) Resolve(copy.original);
    const auto original = skeleton.animations.find(copy.original);
    if (original == skeleton.animations.end()) {
      throw std::runtime_error(fmt::format("{}: there is no animation \"{}\"", copy.where, copy.original));
    }
    SkeletonAnimation& animation = skeleton.animations[name] = original->second;
    animation.name = std::move(name);
    animation.mirrored ^= copy.mirrored;
  }

  std::filesystem::path folder;
  SkeletonFile skeleton;
  std::map<std::string, Copy> copies;
  std::set<std::string> visited;
};

}  // namespace

SkeletonFile SkeletonFile::Read(const std::filesystem::path& folder, std::string_view id) {
  return SkeletonReader(folder).Read(id);
}

}  // namespace qm
