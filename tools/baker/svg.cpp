#include "tools/baker/svg.h"

#include <sstream>

#include "engine/base/xml_file.h"
#include "engine/skeleton/rig.h"

namespace qm {
namespace {

constexpr int kLargestSide = 8000;
const std::set<std::string_view> kShapes = {"path", "rect", "circle", "ellipse", "polygon", "polyline", "line"};
const std::set<std::string_view> kOtherElements = {"g",     "defs", "linearGradient", "radialGradient", "stop",
                                                   "title", "desc"};

/// Calls `visit` for every element below `parent`, in the order in which they open.
void ForEachElement(pugi::xml_node parent, const std::function<void(pugi::xml_node)>& visit) {
  for (const pugi::xml_node child : parent.children()) {
    if (child.type() != pugi::node_element) continue;
    visit(child);
    ForEachElement(child, visit);
  }
}

bool IsNamedGroup(pugi::xml_node node) { return std::string_view(node.name()) == "g" && node.attribute("id"); }

std::string_view GroupAround(pugi::xml_node node) {
  for (node = node.parent(); node; node = node.parent()) {
    if (IsNamedGroup(node)) return node.attribute("id").value();
  }
  return Rig::kRoot;
}

bool IsWithin(pugi::xml_node node, const char* attribute, std::string_view value) {
  return node && (node.attribute(attribute).value() == value || IsWithin(node.parent(), attribute, value));
}

void CheckElements(const XmlFile& file) {
  std::set<std::string> references;
  ForEachElement(file.Root(), [&](pugi::xml_node node) {
    if (!kShapes.contains(node.name()) && !kOtherElements.contains(node.name())) {
      file.Fail(node, fmt::format("the rasteriser does not know <{}>", node.name()));
    }
    if (node.attribute("id")) references.insert(fmt::format("url(#{})", node.attribute("id").value()));
  });
  ForEachElement(file.Root(), [&](pugi::xml_node node) {
    for (const pugi::xml_attribute attribute : node.attributes()) {
      if (std::string_view(attribute.value()).starts_with("url(") && !references.contains(attribute.value())) {
        file.Fail(node, fmt::format("{} names nothing", attribute.value()));
      }
    }
  });
}

/// Checks the file, and sizes its root in texels.
Drawing Prepare(const XmlFile& file, float resolution) {
  pugi::xml_node root = file.Root();
  CheckElements(file);
  Drawing drawing{.source = file.Path()};
  drawing.size = {file.Number(root, "width").value_or(0), file.Number(root, "height").value_or(0)};
  drawing.texels = glm::ceil(drawing.size * resolution);
  if (std::min(drawing.texels.x, drawing.texels.y) < 1 || std::max(drawing.texels.x, drawing.texels.y) > kLargestSide) {
    file.Fail(root, fmt::format("width and height must come to between 1 and {} texels", kLargestSide));
  }

  const Vec4 view = file.Numbers(root, "viewBox", 4).value_or(Vec4(0, 0, drawing.size));
  drawing.pivot = -Vec2(view);
  if (!root.attribute("viewBox")) root.append_attribute("viewBox") = fmt::format("0 0 {} {}", view.z, view.w).c_str();
  root.attribute("width") = drawing.texels.x;
  root.attribute("height") = drawing.texels.y;
  return drawing;
}

std::string Print(pugi::xml_node root) {
  std::ostringstream text;
  root.print(text, "", pugi::format_raw);
  return std::move(text).str();
}

/// The SVG with the shapes of one slot alone. Empty when there are none.
std::string PrintSlot(pugi::xml_node root, std::string_view slot, const std::vector<std::string>& hide) {
  pugi::xml_document copy;
  std::vector<pugi::xml_node> others;
  bool anyKept = false;
  ForEachElement(copy.append_copy(root), [&](pugi::xml_node node) {
    if (!kShapes.contains(node.name())) return;
    const auto hides = [&](const std::string& id) { return IsWithin(node, "id", id); };
    if (GroupAround(node) == slot && std::ranges::none_of(hide, hides)) {
      anyKept = true;
    } else {
      others.push_back(node);
    }
  });
  for (const pugi::xml_node node : others) node.parent().remove_child(node);
  return anyKept ? Print(copy.document_element()) : "";
}

}  // namespace

Drawing ReadPicture(const std::filesystem::path& path, std::string id) {
  const XmlFile file(path);
  const pugi::xml_node root = file.Root();
  Drawing drawing = Prepare(file, file.Number(root, "data-resolution").value_or(1));
  drawing.id = std::move(id);
  drawing.svg = Print(root);
  const std::optional<Vec2> pivot = file.Point(root, "data-pivot");
  drawing.pivot = pivot ? drawing.pivot + *pivot : drawing.size / 2.f;
  const Vec4 slice = file.Numbers(root, "data-slice", 4).value_or(Vec4(0));
  drawing.slice = {slice[0], slice[1], slice[2], slice[3]};
  if (slice[0] + slice[2] > drawing.size.x || slice[1] + slice[3] > drawing.size.y) {
    file.Fail(root, "the slice insets overlap");
  }
  return drawing;
}

SkinDrawings ReadSkin(const SkeletonFile::Skin& skin, std::string_view skinId, float resolution) {
  const XmlFile file(skin.art);
  Drawing whole = Prepare(file, resolution);
  whole.isSlot = true;

  SkinDrawings drawings{.groups = {{.name = std::string(Rig::kRoot)}}};
  ForEachElement(file.Root(), [&](pugi::xml_node node) {
    for (pugi::xml_attribute attribute : node.attributes()) {
      if (const auto swap = skin.recolor.find(attribute.value()); swap != skin.recolor.end()) {
        attribute = swap->second.c_str();
      }
    }
    const std::string name = node.attribute("id").value();
    if (!IsNamedGroup(node) || name == Rig::kRoot) return;
    if (std::ranges::count(drawings.groups, name, &BakedGroup::name) > 0) {
      file.Fail(node, fmt::format("the group \"{}\" is there already", name));
    }
    drawings.groups.push_back({.name = name,
                               .parent = std::string(GroupAround(node)),
                               .pivot = file.Point(node, "data-pivot"),
                               .additive = IsWithin(node, "data-blend", "add"),
                               .hidden = node.attribute("data-hidden").as_bool()});
  });

  for (const BakedGroup& group : drawings.groups) {
    whole.id = AtlasIndex::SlotId(skinId, group.name);
    whole.svg = PrintSlot(file.Root(), group.name, skin.hide);
    if (!whole.svg.empty()) drawings.slots.push_back(whole);
  }
  return drawings;
}

}  // namespace qm
