/*
 * Works out where the bones of a rig stand at given moments of its animations, and draws the
 * skin's pictures there. OffsetsAt samples the timelines into one Offset for each bone; the
 * constructor mixes in the fading pose and multiplies transforms and colours from parent to child.
 * Bone, Bounds and Draw read that result. OneBone finds a single bone's place by the same steps
 * without building a Pose, and takes no account of a fade.
 */
#include "engine/skeleton/pose.h"

#include <ranges>

namespace qm {
namespace {

using Channel = SkeletonAnimation::Channel;

/// How far one bone is from rest.
struct Offset {
  void Set(Channel channel, Vec4 value) {
    switch (channel) {
      case Channel::Rotate:
        degrees = value.x;
        break;
      case Channel::Move:
        move = value;
        break;
      case Channel::Scale:
        scale = value;
        break;
      case Channel::Fade:
        opacity = Clamp01(value.x);
        break;
      case Channel::Tint:
        tint = value;
        break;
    }
  }

  void MixWith(const Offset& other, float share) {
    // Turns the shorter way round. From 350 to 10 degrees the remainder of -340 is 20, so half a
    // share gives 360 and not 180.
    degrees += std::remainder(other.degrees - degrees, 360.f) * share;
    move = glm::mix(move, other.move, share);
    scale = glm::mix(scale, other.scale, share);
    opacity = glm::mix(opacity, other.opacity, share);
    tint = glm::mix(tint, other.tint, share);
  }

  float degrees = 0;
  Vec2 move{0}, scale{1};
  float opacity = 1;
  Color tint = kWhite;
};

bool IsMirrored(const Pose::Moment& moment) { return moment.animation && moment.animation->mirrored; }

/// By bone; only for the bones that `wanted` names, when it names any.
std::vector<Offset> OffsetsAt(const Rig& rig, std::span<const Pose::Moment> moments,
                              const std::vector<bool>& wanted = {}) {
  std::vector<Offset> offsets;
  offsets.reserve(rig.Bones().size());
  // A hidden bone starts with opacity 0, and a Fade timeline can still bring it into view.
  for (const Rig::Bone& bone : rig.Bones()) offsets.push_back({.opacity = bone.hidden ? 0.f : 1.f});
  // Set replaces rather than adds, so where two moments drive the same channel of a bone, the
  // later one in the span wins.
  for (const auto& [animation, time] : moments) {
    if (!animation) continue;
    const std::vector<int>& bones = rig.TimelineBones(*animation);
    for (size_t i = 0; i < bones.size(); ++i) {
      const SkeletonAnimation::Timeline& timeline = animation->timelines[i];
      // `bones` runs parallel to the animation's timelines. A negative index names no bone, and
      // must be ruled out before it is used as a subscript.
      if (bones[i] >= 0 && (wanted.empty() || wanted[bones[i]])) {
        offsets[bones[i]].Set(timeline.channel, timeline.keys.At(time));
      }
    }
  }
  return offsets;
}

/// The bone's place in its parent's, as posed.
Affine Posed(const Rig::Bone& rest, const Offset& offset) {
  Affine local = Affine::From(rest.pivot + offset.move, offset.degrees, offset.scale);
  // Makes the bone turn and scale about its pivot instead of the origin. With the pivot at (10,
  // 0), scale 2 and no move, the origin becomes 10 - 20 = -10, and the pivot lands on -10 + 2 * 10
  // = 10, where it was.
  local.origin -= local.Vector(rest.pivot);
  return local;
}

Vec2 WholeScale(SkeletonAsset asset, std::span<const Pose::Moment> moments) {
  // One mirrored moment flips the whole figure from left to right.
  return Vec2(std::ranges::any_of(moments, IsMirrored) ? -1 : 1, 1) * asset->file.scale;
}

}  // namespace

Pose::Pose(SkeletonAsset asset, const SkeletonSkin& skin, std::span<const Moment> moments,
           std::span<const Moment> fading, float fadingShare)
    : skin(skin) {
  const std::vector<Rig::Bone>& rest = skin.rig.Bones();
  std::vector<Offset> offsets = OffsetsAt(skin.rig, moments);
  if (fadingShare > 0) {
    const std::vector<Offset> faded = OffsetsAt(skin.rig, fading);
    for (size_t i = 0; i < rest.size(); ++i) offsets[i].MixWith(faded[i], fadingShare);
  }

  const Vec2 scale = WholeScale(asset, moments);
  // Puts the pivot of the first bone at the figure's origin, so the rig needs at least one bone.
  const PosedBone whole{Affine::From(-rest.front().pivot * scale, 0, scale)};
  bones.reserve(rest.size());
  for (size_t i = 0; i < rest.size(); ++i) {
    const Offset& offset = offsets[i];
    // A parent must come before its children in the rig, as its finished entry is read here. Its
    // colour is passed on too, so fading a parent fades everything below it.
    const PosedBone& parent = rest[i].parent < 0 ? whole : bones[rest[i].parent];
    bones.push_back(
        {parent.transform * Posed(rest[i], offset), parent.color * offset.tint * Color(1, 1, 1, offset.opacity)});
  }
}

std::optional<Affine> Pose::Bone(std::string_view name) const {
  const std::optional<int> bone = skin.rig.Find(name);
  if (!bone) return std::nullopt;
  // Shifts the origin to the pivot, so that the result's origin is the posed joint itself.
  return bones[*bone].transform * Affine{.origin = skin.rig.Bones()[*bone].pivot};
}

std::optional<Affine> Pose::OneBone(SkeletonAsset asset, const SkeletonSkin& skin, std::span<const Moment> moments,
                                    std::string_view name) {
  const std::optional<int> bone = skin.rig.Find(name);
  if (!bone) return std::nullopt;
  const std::vector<Rig::Bone>& rest = skin.rig.Bones();
  // The bone and its forebears, of which a parent always comes before its children.
  std::vector<int> chain;
  std::vector<bool> wanted(rest.size());
  // Walks up to the root, and the product below runs the other way. For bone 5 under 2 under 0 the
  // chain is 5, 2, 0 and the transforms are multiplied as 0, 2, 5. Timelines of other bones are
  // not sampled.
  for (int link = *bone; link >= 0; link = rest[link].parent) {
    chain.push_back(link);
    wanted[link] = true;
  }
  const std::vector<Offset> offsets = OffsetsAt(skin.rig, moments, wanted);
  const Vec2 scale = WholeScale(asset, moments);
  Affine transform = Affine::From(-rest.front().pivot * scale, 0, scale);
  for (const int link : chain | std::views::reverse) transform = transform * Posed(rest[link], offsets[link]);
  return transform * Affine{.origin = rest[*bone].pivot};
}

Rect Pose::Bounds() const {
  std::optional<Rect> all;
  for (const SkeletonSkin::Slot& slot : skin.slots) {
    // Parts that are fully faded out do not widen the bounds; with none visible the result is a
    // default Rect.
    if (bones[slot.bone].color.a <= 0) continue;
    const Rect one = bones[slot.bone].transform.Bounds(slot.picture.Bounds());
    all = all ? Rect{glm::min(all->min, one.min), glm::max(all->max, one.max)} : one;
  }
  return all.value_or(Rect());
}

void Pose::Draw(DrawList& list, const SkeletonMaterial& material) const {
  const DrawList::Scope scope(list);
  // Kept as a copy because each slot overwrites the list's state and must start from the caller's
  // transform and blend, not from those of the slot before.
  const DrawList::State outer = list.state;
  for (const SkeletonSkin::Slot& slot : skin.slots) {
    const PosedBone& bone = bones[slot.bone];
    if (bone.color.a <= 0) continue;
    list.state.transform = outer.transform * bone.transform;
    list.state.blend = slot.blend == Blend::Add ? Blend::Add : outer.blend;
    // The part is dimmed by as much as the overlay then adds, which mixes the two without seams between the parts.
    const float strength = slot.blend == Blend::Normal ? material.overlay.a : 0;
    const Picture picture = material.grey ? slot.picture.Grey() : slot.picture;
    list.Quad(picture, picture.Bounds(), bone.color * Color(Vec3(1 - strength), 1));
    // With an overlay alpha of 0.25 the picture above was drawn at 0.75 of its colour, and the
    // silhouette below adds the rest. Slots that do not blend normally have strength 0 and end
    // here.
    if (strength <= 0) continue;
    list.state.blend = Blend::Add;
    list.Quad(picture.Silhouette(), picture.Bounds(), material.overlay * Color(1, 1, 1, bone.color.a));
  }
}

}  // namespace qm
