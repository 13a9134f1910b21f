/*
 * Reads SVG files into drawings for the rasteriser, and refuses those with elements it does not
 * know or references that lead nowhere. A picture becomes one drawing; a skin becomes one for each
 * group that has visible shapes of its own. Both go through `Prepare`, which rewrites the root and
 * so must run before the tree is printed. A shape belongs to the nearest named group around it, a
 * rule that `KeepSlot` and `CollectGroups` must share.
 */
#include "tools/baker/svg.h"

#include "engine/serial/attributes.h"
#include "engine/skeleton/rig.h"

namespace qm {
namespace {

constexpr int kLargestSide = 8000;
const std::set<std::string_view> kShapes = {"path", "rect", "circle", "ellipse", "polygon", "polyline", "line"};
const std::set<std::string_view> kOtherElements = {"svg",  "g",     "defs", "linearGradient", "radialGradient",
                                                   "stop", "title", "desc"};

void ForEachElement(Element& element, const std::function<void(Element&)>& visit) {
  visit(element);
  for (Element& child : element.children) ForEachElement(child, visit);
}

/// Empty for anything but a named group.
std::string_view GroupName(const Element& element) { return element.name == "g" ? element.Value("id") : ""; }

// Takes two passes, since an attribute may refer to an element further down. fill="url(#sky)"
// passes when some element has the id "sky".
void CheckElements(Element& root) {
  std::set<std::string> references;
  ForEachElement(root, [&](const Element& element) {
    if (!kShapes.contains(element.name) && !kOtherElements.contains(element.name)) {
      throw AssetError(element.where, fmt::format("the rasteriser does not know <{}>", element.name));
    }
    references.insert(fmt::format("url(#{})", element.Value("id")));
  });
  ForEachElement(root, [&](const Element& element) {
    for (const Attribute& attribute : element.attributes) {
      if (attribute.value.starts_with("url(") && !references.contains(attribute.value)) {
        throw AssetError(element.where, fmt::format("{} names nothing", attribute.value));
      }
    }
  });
}

/// Checks the SVG, and sizes its root in texels.
Drawing Prepare(Element& root, float resolution) {
  CheckElements(root);
  Drawing drawing{.source = root.where.file};
  drawing.size = {NumberAttribute(root, "width").value_or(0), NumberAttribute(root, "height").value_or(0)};
  // Rounded up: a side of 33 at resolution 1.5 gives 50 texels. A missing width or height is 0 and
  // is refused below.
  drawing.texels = glm::ceil(drawing.size * resolution);
  if (std::min(drawing.texels.x, drawing.texels.y) < 1 || std::max(drawing.texels.x, drawing.texels.y) > kLargestSide) {
    throw AssetError(root.where, fmt::format("width and height must come to between 1 and {} texels", kLargestSide));
  }

  // An SVG without a viewBox gets one of its original size. Otherwise the new width and height
  // would enlarge the canvas but not what is drawn on it.
  const Vec4 view = BoxAttribute(root, "viewBox").value_or(Vec4(0, 0, drawing.size));
  // Where the SVG's origin lies from the top left corner: a viewBox that starts at -50 -80 gives
  // (50, 80).
  drawing.pivot = -Vec2(view);
  root.Set({"viewBox", fmt::format("{} {} {} {}", view[0], view[1], view[2], view[3])});
  root.Set({"width", std::to_string(drawing.texels.x)});
  root.Set({"height", std::to_string(drawing.texels.y)});
  return drawing;
}

void Print(const Element& element, std::string& text) {
  text += '<' + element.name;
  for (const Attribute& attribute : element.attributes)
    text += fmt::format(" {}=\"{}\"", attribute.name, attribute.value);
  text += '>';
  for (const Element& child : element.children) Print(child, text);
  text += "</" + element.name + '>';
}

/// Removes the shapes that belong to other slots or lie in a hidden group, and says whether any is left.
bool KeepSlot(Element& element, std::string_view owner, std::string_view slot, const std::vector<std::string>& hide) {
  if (!GroupName(element).empty()) owner = GroupName(element);
  // No group has an empty name, so this drops the shapes of the hidden group and, as `slot` is
  // handed down, those of the groups inside it.
  if (std::ranges::count(hide, owner) > 0) slot = "";
  // Only shapes go. Emptied groups and gradients stay, since kept shapes may lie within them or
  // refer to them.
  std::erase_if(element.children, [&](const Element& child) { return kShapes.contains(child.name) && owner != slot; });
  bool anyKept = kShapes.contains(element.name);
  // `|=` calls `KeepSlot` for every child, even once a shape is found; a short cut would leave
  // foreign shapes in the rest.
  for (Element& child : element.children) anyKept |= KeepSlot(child, owner, slot, hide);
  return anyKept;
}

// `around` is a copy that carries the nearest named group and the blending down, so siblings do
// not affect each other. Additive blending is inherited, even through unnamed groups, while
// `hidden` is taken from the group's own element. Parents come before their children in `groups`.
void CollectGroups(const Element& element, BakedGroup around, std::vector<BakedGroup>& groups) {
  around.additive |= element.Value("data-blend") == "add";
  // The root group is in the list from the start, so an element of that name adds no second one.
  if (const std::string_view name = GroupName(element); !name.empty() && name != Rig::kRoot) {
    if (std::ranges::count(groups, name, &BakedGroup::name) > 0) {
      throw AssetError(element.where, fmt::format("the group \"{}\" is there already", name));
    }
    groups.push_back({.name = std::string(name),
                      .parent = around.name,
                      .pivot = PointAttribute(element, "data-pivot"),
                      .additive = around.additive,
                      .hidden = element.Value("data-hidden") == "true"});
    around = groups.back();
  }
  for (const Element& child : element.children) CollectGroups(child, around, groups);
}

}  // namespace

Drawing ReadPicture(const std::filesystem::path& file, std::string id) {
  Element root = LoadMarkup(file);
  Drawing drawing = Prepare(root, NumberAttribute(root, "data-resolution").value_or(1));
  drawing.id = std::move(id);
  Print(root, drawing.svg);
  const std::optional<Vec2> pivot = PointAttribute(root, "data-pivot");
  // "data-pivot" is in the SVG's coordinates: 10 0 with a viewBox from -50 -80 gives (60, 80).
  // Without it the pivot is the middle.
  drawing.pivot = pivot ? drawing.pivot + *pivot : drawing.size / 2.f;
  const Vec4 slice = BoxAttribute(root, "data-slice").value_or(Vec4(0));
  drawing.slice = {slice[0], slice[1], slice[2], slice[3]};
  // Opposite insets may meet but not cross: 50 and 50 fit a width of 100.
  if (slice[0] + slice[2] > drawing.size.x || slice[1] + slice[3] > drawing.size.y) {
    throw AssetError(root.where, "the slice insets overlap");
  }
  return drawing;
}

SkinDrawings ReadSkin(const SkeletonFile::Skin& skin, std::string_view skinId, float resolution) {
  Element root = LoadMarkup(skin.art);
  const Drawing whole = Prepare(root, resolution);
  ForEachElement(root, [&](Element& element) {
    for (Attribute& attribute : element.attributes) {
      // Replaces whole attribute values only, and does so before the tree is copied, so that the
      // slots share the new colours.
      if (skin.recolor.contains(attribute.value)) attribute.value = skin.recolor.at(attribute.value);
    }
  });

  SkinDrawings drawings{.groups = {{.name = std::string(Rig::kRoot)}}};
  CollectGroups(root, drawings.groups.front(), drawings.groups);
  for (const BakedGroup& group : drawings.groups) {
    // `KeepSlot` erases shapes, so each group starts from a fresh copy. A group with nothing left
    // keeps its place in `groups` but gets no drawing.
    Element alone = root;
    if (!KeepSlot(alone, Rig::kRoot, group.name, skin.hide)) continue;
    // Each slot keeps the size and pivot of the whole SVG, so that the parts still line up.
    Drawing& slot = drawings.slots.emplace_back(whole);
    slot.id = AtlasIndex::SlotId(skinId, group.name);
    slot.isSlot = true;
    Print(alone, slot.svg);
  }
  return drawings;
}

}  // namespace qm
