/*
 * Reads a skeleton's markup, together with the skeletons it inherits from, into one SkeletonFile.
 * Merge handles the base first and then lays the file's own values over it. Animations that copy
 * another are only noted in `copies` on the way, and Resolve makes them once every file is merged.
 * A reader serves for one Read, since the result is moved out of it and `visited` stays filled.
 */
#include "engine/skeleton/skeleton_file.h"

#include "engine/base/text.h"
#include "engine/serial/attributes.h"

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
    SourceLine where;
  };

  std::filesystem::path PathOf(std::string_view id) const { return folder / fmt::format("{}.xml", id); }

  void Merge(std::string_view id) {
    const Element root = LoadMarkup(PathOf(id));
    if (root.name != "Skeleton") throw AssetError(root.where, "the root must be <Skeleton>");
    // Each id may be merged once. If a inherits from b and b from a, the second visit to a throws
    // here instead of recursing without end.
    if (!visited.emplace(id).second) throw AssetError(root.where, "the skeleton inherits from itself");
    AllowAttributes(root, {"from", "origin", "scale", "resolution"});
    if (const std::string_view base = root.Value("from"); !base.empty()) {
      if (!exists(PathOf(base))) throw AssetError(root.where, fmt::format("there is no skeleton \"{}\"", base));
      Merge(base);
      // Bones and animations are inherited, but skins are not. The check for a duplicate name in
      // ReadSkin therefore concerns the skins of a single file.
      skeleton.skins.clear();
    }
    // What the root leaves out keeps the base's value, or the default of SkeletonFile where there
    // is no base.
    skeleton.origin = PointAttribute(root, "origin").value_or(skeleton.origin);
    skeleton.scale = NumberAttribute(root, "scale").value_or(skeleton.scale);
    skeleton.resolution = NumberAttribute(root, "resolution").value_or(skeleton.resolution);
    if (skeleton.scale <= 0 || skeleton.resolution <= 0)
      throw AssetError(root.where, "scale and resolution must be above 0");

    for (const Element& child : root.children) {
      const std::string_view kind = child.name;
      if (kind == "Skin") {
        // Art is sought beside the file that declares the skin, which for an id such as "a/b" is
        // the subfolder a.
        ReadSkin(child, PathOf(id).parent_path());
      } else if (kind == "Bone") {
        AllowAttributes(child, {"name", "parent", "pivot"});
        // The whole declaration is replaced: a bone declared again with only a pivot loses the
        // parent that it inherited.
        skeleton.bones[RequiredAttribute(child, "name")] = {std::string(child.Value("parent")),
                                                            PointAttribute(child, "pivot")};
      } else if (kind == "Animation") {
        ReadAnimation(child);
      } else {
        throw AssetError(child.where, fmt::format("a skeleton cannot hold <{}>", kind));
      }
    }
  }

  void ReadSkin(const Element& node, const std::filesystem::path& artFolder) {
    AllowAttributes(node, {"name", "art", "hide", "recolor"});
    SkeletonFile::Skin skin{RequiredAttribute(node, "name"), artFolder / RequiredAttribute(node, "art")};
    if (!exists(skin.art))
      throw AssetError(node.where, fmt::format("there is no file {}", skin.art.filename().string()));
    if (std::ranges::count(skeleton.skins, skin.name, &SkeletonFile::Skin::name) > 0) {
      throw AssetError(node.where, fmt::format("the skin \"{}\" is there already", skin.name));
    }
    for (const std::string_view group : Words(node.Value("hide"))) skin.hide.emplace_back(group);
    // Each word is one swap: "a=b c=d" maps a to b and c to d. When an old colour is repeated, the
    // last swap holds.
    for (const std::string_view swap : Words(node.Value("recolor"))) {
      const std::vector<std::string> colors = Split(swap, '=');
      if (colors.size() != 2) throw AssetError(node.where, fmt::format("\"{}\" is not old=new", swap));
      skin.recolor[colors[0]] = colors[1];
    }
    skeleton.skins.push_back(std::move(skin));
  }

  void ReadAnimation(const Element& node) {
    const std::string name = RequiredAttribute(node, "name");
    // A later animation replaces an earlier one of its name entirely, whether that was a real one
    // or a copy. Were an inherited copy left pending, Resolve would overwrite the animation read
    // here.
    skeleton.animations.erase(name);
    copies.erase(name);
    // When `mirror` is present, `same` is not among the allowed attributes, so a copy is of one
    // kind.
    if (const bool mirrored = node.Find("mirror"); mirrored || node.Find("same")) {
      const char* kind = mirrored ? "mirror" : "same";
      AllowAttributes(node, {"name", kind});
      if (!node.children.empty()) throw AssetError(node.where, "a copy of an animation holds nothing of its own");
      copies[name] = {RequiredAttribute(node, kind), mirrored, node.where};
      return;
    }

    AllowAttributes(node, {"name", "duration"});
    SkeletonAnimation& animation = skeleton.animations[name] = {.name = name};
    for (const Element& child : node.children) {
      if (child.name == "Event") {
        AllowAttributes(child, {"name", "time"});
        animation.events.push_back({RequiredAttribute(child, "name"), NumberAttribute(child, "time").value_or(0)});
        animation.duration = std::max(animation.duration, animation.events.back().time);
      } else {
        animation.timelines.push_back(ReadTimeline(child));
        animation.duration = std::max(animation.duration, animation.timelines.back().keys.Duration());
      }
    }
    // Without the attribute, the length reaches the last event or key: an event at 0.3 and keys up
    // to 0.5 give 0.5. The attribute replaces that, so 0.8 holds the last pose for another 0.3 s,
    // and a smaller value may end before the last key.
    animation.duration = NumberAttribute(node, "duration").value_or(animation.duration);
    // TrackEntry::Step walks the events by index and relies on this order. Events at the same time
    // keep the order of the file.
    std::ranges::stable_sort(animation.events, {}, &SkeletonAnimation::Event::time);
    // Step waits for the next event before it looks at the duration, so an event beyond the end
    // would put off the completion.
    if (!animation.events.empty() && animation.events.back().time > animation.duration) {
      throw AssetError(node.where, fmt::format("the event \"{}\" comes after the end", animation.events.back().name));
    }
  }

  static SkeletonAnimation::Timeline ReadTimeline(const Element& node) {
    const auto channel = kChannels.find(node.name);
    if (channel == kChannels.end())
      throw AssetError(node.where, fmt::format("an animation cannot hold <{}>", node.name));
    // A slot and a bone both end up in the timeline's `bone`, because the rig has bones for drawn
    // groups too.
    const char* target = node.Find("slot") ? "slot" : "bone";
    AllowAttributes(node, {target, "keys"});
    // The error from the keys does not say where they stand, so it is thrown again with the
    // element's place.
    try {
      return {channel->second, RequiredAttribute(node, target), Keyframes(RequiredAttribute(node, "keys"))};
    } catch (const std::invalid_argument& error) {
      throw AssetError(node.where, error.what());
    }
  }

  // The name is taken by value, since Read passes a key of `copies` that the extract destroys.
  void Resolve(std::string name) {
    // Taken out before recursing, which ends a ring of copies: if A copies B and B copies A, both
    // are gone from `copies` when B looks for A, and A is not among the animations, so it throws.
    const Copy copy = std::move(copies.extract(name).mapped());
    if (copies.contains(copy.original)) Resolve(copy.original);
    const auto original = skeleton.animations.find(copy.original);
    if (original == skeleton.animations.end()) {
      throw AssetError(copy.where, fmt::format("there is no animation \"{}\"", copy.original));
    }
    SkeletonAnimation& animation = skeleton.animations[name] = original->second;
    animation.name = std::move(name);
    // A mirror of a mirrored animation is unmirrored again, while `same` keeps the state of its
    // original.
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
