/*
 * Turns the attributes of a markup element into a node's name, switch and placement. A schema
 * first fills a plain struct that starts out with defaults, with anchors and pivots parsed by a
 * reader of their own. Only then are single values such as x or width merged with position and
 * size, margins worked in, and the results handed to the node's setters.
 */
#include "engine/scene/node_attributes.h"

#include "engine/serial/schema.h"

namespace qm {
namespace {

/// An anchor or a pivot: "0.5 1", "0 0 1 0.5", or words such as "top-left", "stretch" and "bottom-stretch".
struct Placing {
  Rect span{Vec2(0.5f), Vec2(0.5f)};
};

void ReadField(const FieldSource& source, Placing& value) {
  Rect& span = value.span;
  if (const auto words = Words(source.text); words.size() > 1) {
    Insets numbers;
    ReadField(source, numbers);
    // The four slots serve as min x, min y, max x and max y here, so `top` carries the lower y.
    span = {{numbers.left, numbers.top}, {numbers.right, numbers.bottom}};
    return;
  }
  const std::vector<std::string> words = Split(source.text, '-');
  // Stretching is applied first wherever the word stands, and other words then narrow it:
  // bottom-stretch starts as (0,0)-(1,1) and ends as (0,0)-(1,0).
  if (std::ranges::count(words, "stretch") > 0) span = {Vec2(0), Vec2(1)};
  for (const std::string& word : words) {
    if (word == "left" || word == "right") {
      span.min.x = span.max.x = word == "right" ? 1 : 0;
    } else if (word == "top" || word == "bottom") {
      span.min.y = span.max.y = word == "top" ? 1 : 0;
    } else if (word == "x" || word == "y") {
      // The axis that is named stays stretched and the other is centred: stretch-x gives
      // (0,0.5)-(1,0.5).
      const int otherAxis = word == "x" ? 1 : 0;
      span.min[otherAxis] = span.max[otherAxis] = 0.5f;
    } else if (word != "stretch" && word != "center") {
      source.Fail("a place such as top-left, center, stretch, stretch-x or bottom-stretch");
    }
  }
}

struct NodeAttributes {
  std::string name, tag;
  bool active = true;
  Placing anchor, pivot;
  Vec3 position{0};
  Vec2 size{0}, scale{1};
  std::optional<float> x, y, z, width, height;
  std::optional<Insets> margin;
  float rotation = 0;

  static void Describe(Schema<NodeAttributes>& schema) {
    using Self = NodeAttributes;
    schema.Field("name", &Self::name).Field("tag", &Self::tag).Field("active", &Self::active);
    schema.Field("anchor", &Self::anchor).Field("pivot", &Self::pivot).Field("margin", &Self::margin);
    schema.Field("position", &Self::position).Field("x", &Self::x).Field("y", &Self::y).Field("z", &Self::z);
    schema.Field("size", &Self::size).Field("width", &Self::width).Field("height", &Self::height);
    schema.Field("scale", &Self::scale).Field("rotation", &Self::rotation);
  }
};

}  // namespace

void ReadNodeAttributes(const Element& element, Node& node) {
  NodeAttributes given;
  FieldsOf<NodeAttributes>().ReadMarkup(element, nullptr, &given);

  Vec2 position{given.x.value_or(given.position.x), given.y.value_or(given.position.y)};
  Vec2 size{given.width.value_or(given.size.x), given.height.value_or(given.size.y)};
  const Vec2 pivot = given.pivot.span.min;
  // Along an axis that stretches, the margins decide the size.
  const Insets margin = given.margin.value_or(Insets{});
  const Vec2 before{margin.left, margin.bottom}, after{margin.right, margin.top};
  for (int axis = 0; axis < 2; ++axis) {
    if (given.anchor.span.Size()[axis] == 0) continue;
    // Size is relative to the span between the anchors, hence the minus. With anchors 0 and 1,
    // margins 10 and 30 and a pivot of 0.5, size is -40 and position moves by 10 - 20 = -10; in a
    // parent 200 wide the node then runs from 10 to 170.
    size[axis] = -(before[axis] + after[axis]);
    position[axis] += before[axis] + size[axis] * pivot[axis];
  }

  node.SetName(std::move(given.name));
  node.SetTag(std::move(given.tag));
  node.SetActive(given.active);
  node.SetAnchors(given.anchor.span);
  node.SetPivot(pivot);
  node.SetSizeDelta(size);
  // This call writes x and y as well, so the anchored position has to be set after it.
  node.SetLocalPosition(Vec3(0, 0, given.z.value_or(given.position.z)));
  node.SetAnchoredPosition(position);
  node.SetScale(given.scale);
  node.SetLocalRotation(given.rotation);
}

}  // namespace qm
