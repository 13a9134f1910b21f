/*
 * Turns a script's targets into places on the screen and lists what there is to aim at. Matches
 * finds the visible rectangles for a quoted text or a node path; Locate then tries points of them
 * until CoverOf finds nothing in the way, or else returns the last obstacle. IsShown stops after
 * the matching. The draw order is taken afresh for each search, and tells both what is visible and
 * what lies on top. Heights are flipped on the way in from a script and on the way out to a
 * listing.
 */
#include "tools/driver/targets.h"

#include "engine/base/text.h"
#include "engine/contacts/collider.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "engine/ui/pointer.h"

namespace qm::driver {
namespace {

using Order = std::vector<Shown>;

/// Where a finger tries a rectangle, as shares of it: the middle, then around it.
constexpr Vec2 kTries[] = {{0.5f, 0.5f},   {0.5f, 0.2f},   {0.5f, 0.8f},   {0.2f, 0.5f},  {0.8f, 0.5f},
                           {0.05f, 0.05f}, {0.95f, 0.05f}, {0.05f, 0.95f}, {0.95f, 0.95f}};

// Its own inverse, so it serves both directions: on a screen 1000 high, 200 becomes 800 and 800
// becomes 200.
Vec2 Flipped(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

// Exact matches shut out the partial ones: with "Play" and "Play again" on the screen, "Play"
// finds just the first, while "again" finds the second.
std::vector<Sighting> TextsMatching(std::string_view wanted) {
  std::vector<Sighting> equal, containing;
  for (Sighting& sighting : VisibleTexts()) {
    if (sighting.text.find(wanted) == std::string::npos) continue;
    (sighting.text == wanted ? equal : containing).push_back(std::move(sighting));
  }
  return equal.empty() ? containing : equal;
}

/// The part of the node that is on the screen; nothing when it is cut off or faded out. A node of the world, which has
/// no rectangle, counts as its collider, or else as a dot.
std::optional<Rect> VisibleRect(Node& node, const Order& order) {
  const Ref<Collider> collider = node.Get<Collider>();
  const Rect whole = collider ? Camera::ToScreen().Bounds(collider->WorldShape().Bounds()) : ScreenRect(node);
  // At least one pixel each way, so that a node without a size still has an area to intersect.
  Rect rect = Rect::Around(whole.Center(), glm::max(whole.Size(), 1.f)).Intersection({Vec2(0), Screen::Size()});
  bool draws = false, shows = false;
  for (const Shown& shown : order) {
    if (!shown.GetNode().IsWithin(node)) continue;
    // The clip comes from the first piece drawn within the node; those of later pieces are not
    // applied.
    if (!draws && shown.context.clip) rect = rect.Intersection(*shown.context.clip);
    draws = true;
    shows |= shown.context.opacity > 0;
  }
  // A node that draws nothing has no opacity to judge by and passes on its rectangle alone.
  return rect.Empty() || (draws && !shows) ? std::nullopt : std::optional(rect);
}

void CollectNamed(const Node& parent, std::string_view name, std::vector<Node*>& found) {
  for (Node& child : parent.Children()) {
    if (!child.IsActive()) continue;
    // One scope may lie inside another, as with a "cell" within a "cell", and then both reach the
    // same child.
    if (child.Name() == name && std::ranges::count(found, &child) == 0) found.push_back(&child);
    CollectNamed(child, name, found);
  }
}

/// `path` is "shop/cell:3/buy".
std::vector<Sighting> NodesMatching(std::string_view path) {
  const Order order = DrawOrder();
  std::vector<Node*> nodes = Scenes::Roots();
  // Each segment is sought at any depth below the nodes found so far, and the roots themselves are
  // never matched.
  for (const std::string& segment : Split(path, '/')) {
    const std::vector<std::string> nameAndRank = Split(segment, ':');
    std::vector<Node*> found;
    for (const Node* scope : nodes) CollectNamed(*scope, nameAndRank.at(0), found);
    if (nameAndRank.size() > 1) {
      // The rank counts visible nodes over all scopes together, so hidden ones must go before
      // indexing. Rank 1 is the first; rank 0 wraps round to a huge index and finds nothing.
      std::erase_if(found, [&](Node* node) { return !VisibleRect(*node, order); });
      const size_t index = Word{nameAndRank[1]}.Integer() - 1;
      found = index < found.size() ? std::vector{found[index]} : std::vector<Node*>();
    }
    nodes = std::move(found);
  }

  std::vector<Sighting> sightings;
  for (Node* node : nodes) {
    if (const std::optional<Rect> rect = VisibleRect(*node, order)) sightings.push_back({*node, *rect});
  }
  return sightings;
}

std::vector<Sighting> Matches(const Word& target) {
  if (target.quoted) return TextsMatching(target.text);
  if (target.text.starts_with('#')) return NodesMatching(target.text.substr(1));
  throw StepFailure("{} is neither a \"text\" nor a #node", target.text);
}

/// What takes a press at that point away from the node: something drawn over it that is no part of the same control.
Ref<Node> CoverOf(const Ref<Node>& node, Vec2 point, const Order& order) {
  const Ref<Node> hit = UiNodeAt(point);
  if (!hit || hit->IsWithin(*node)) return nullptr;
  const Ref<Node> control = FindHandler<ClickHandler>(node);
  if (control && control == FindHandler<ClickHandler>(hit)) return nullptr;
  // From the topmost piece down: if the node's own piece comes before the hit one, the node is
  // drawn above it and is not covered.
  for (auto shown = order.rbegin(); shown != order.rend(); ++shown) {
    if (shown->GetNode().IsWithin(*node)) return nullptr;
    if (&shown->GetNode() == hit.Get()) break;
  }
  return hit;
}

/// The node as a script would name it; empty for one without a name.
std::string TargetName(const Node& node) {
  if (node.Name().empty()) return "";
  const Node* scope = node.Parent();
  while (scope && scope->Name().empty()) scope = scope->Parent();
  // A scope without a parent is left out, since NodesMatching looks below the roots and would not
  // find it by name.
  return scope && scope->Parent() ? fmt::format("#{}/{}", scope->Name(), node.Name()) : '#' + node.Name();
}

std::string DescribeSighting(const Sighting& sighting) {
  const Vec2 middle = Flipped(sighting.rect.Center());
  const std::string text = fmt::format("\"{}\"", fmt::join(Split(sighting.text, '\n'), "\\n"));
  return fmt::format("  {:>4.0f},{:<4.0f} {}  {}\n", middle.x, middle.y, TargetName(*sighting.node),
                     sighting.text.empty() ? "" : text);
}

}  // namespace

Reach Locate(const Word& target) {
  if (const std::vector<std::string> pair = Split(target.text, ','); !target.quoted && pair.size() == 2) {
    return {.point = Flipped({Word{pair[0]}.Number(), Word{pair[1]}.Number()})};
  }

  const std::vector<Sighting> matches = Matches(target);
  const Order order = DrawOrder();
  Reach failure{.obstacle = "it is not shown"};
  // All matches are tried at one share before the next share, so a free middle of the second match
  // wins over a corner of the first. A rectangle from 100,200 sized 200 by 50 is tried at 200,225,
  // then at 200,210.
  for (const Vec2 share : kTries) {
    for (const Sighting& match : matches) {
      const Vec2 point = match.rect.min + match.rect.Size() * share;
      const Ref<Node> cover = CoverOf(match.node, point, order);
      if (!cover) return {.point = point, .inInterface = static_cast<bool>(Canvas::RootOf(*match.node))};
      failure.obstacle = fmt::format("it is covered by {}", cover->Path());
    }
  }
  return failure;
}

// Throws for a point x,y, which Locate handles before it calls Matches.
bool IsShown(const Word& target) { return !Matches(target).empty(); }

std::string DescribeScreen() {
  std::string description = fmt::format("Scenes: {}\nTexts:\n", fmt::join(Scenes::Loaded(), ", "));
  for (const Sighting& text : VisibleTexts()) description += DescribeSighting(text);
  description += "Can be tapped:\n";
  for (const Sighting& tappable : Tappables()) description += DescribeSighting(tappable);
  return description;
}

}  // namespace qm::driver
