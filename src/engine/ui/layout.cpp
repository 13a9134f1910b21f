/*
 * Keeps layouts up to date by arranging each one whose node has a new layout revision, until a
 * whole pass changes nothing. Components sign up through KeepArranged and are dropped at the next
 * step that finds them inactive or destroyed. RebuildLayout does the same at once for one subtree,
 * with a list of its own.
 */
#include "engine/ui/layout.h"

#include "engine/scene/engine.h"
#include "engine/serial/schema.h"

namespace qm {

/// Arranges what has changed, over and over, since one layout's result is another's input.
class LayoutSystem final : public System {
 public:
  struct Entry {
    Ref<Component> component;
    Arranger* arranger;
  };

  static void Settle(const std::vector<Entry>& entries) {
    for (int pass = 0; pass < kMostPasses; ++pass) {
      bool changed = false;
      for (const auto& [component, arranger] : entries) {
        const Node& node = component->GetNode();
        if (arranger->arrangedRevision == node.LayoutRevision()) continue;
        arranger->Arrange();
        // Read again after Arrange, so that changes a layout makes to its own node do not set it
        // off once more. A later change by another layout does, in this pass or the next.
        arranger->arrangedRevision = node.LayoutRevision();
        changed = true;
      }
      if (!changed) return;
    }
  }

  static void Collect(const Node& node, std::vector<Entry>& entries) {
    // Children come first, so that a parent's layout finds their sizes settled.
    for (const Node& child : node.Children()) Collect(child, entries);
    for (const auto& component : node.Components()) {
      auto* arranger = component->Enabled() ? dynamic_cast<Arranger*>(component.get()) : nullptr;
      if (!arranger) continue;
      // Forgetting the revision forces at least one arrangement, even if nothing has changed.
      arranger->arrangedRevision.reset();
      entries.push_back({component.get(), arranger});
    }
  }

  std::vector<Entry> watched;

 private:
  /// Far deeper than layouts nest; it ends a pair of them that size each other without end.
  static constexpr int kMostPasses = 16;

  // Also after destruction, or the frame would show the gaps that destroyed children leave.
  void Step(Phase phase) override {
    if (phase != Phase::Layout && phase != Phase::Destroy) return;
    std::erase_if(watched, [](const Entry& entry) {
      // A destroyed component is caught by the first test, before its arranger, which is part of
      // it, is touched. For an inactive one the flag is cleared, so that KeepArranged can add it
      // again.
      return !entry.component || !(entry.arranger->watched = entry.component->IsActiveAndEnabled());
    });
    Settle(watched);
  }
};

void ReadField(const FieldSource& source, Alignment& value) {
  // An axis that no word names stays in the middle: "left" gives (0, 0.5), "top-right" gives (1,
  // 1).
  value = {};
  for (const std::string& word : Split(source.text, '-')) {
    if (word == "left" || word == "right") {
      value.share.x = word == "right" ? 1 : 0;
    } else if (word == "top" || word == "bottom") {
      value.share.y = word == "top" ? 1 : 0;
    } else if (word != "center") {
      source.Fail("an alignment such as center, left or top-right");
    }
  }
}

void Arranger::KeepArranged(Component& self) {
  arrangedRevision.reset();
  // The flag prevents a second entry when a component is switched off and on between two steps.
  if (!std::exchange(watched, true)) Engine::Get<LayoutSystem>().watched.push_back({self, this});
}

void Arranger::FitNode(Node& node, Fit fit) const {
  if (fit == Fit::None) return;
  const Vec2 preferred = PreferredSize();
  // A side that does not fit keeps its present size.
  node.SetSize(glm::mix(node.Size(), preferred, glm::bvec2(FitsAxis(fit, 0), FitsAxis(fit, 1))));
}

void RebuildLayout(const NodeRef& root) {
  std::vector<LayoutSystem::Entry> entries;
  LayoutSystem::Collect(*root, entries);
  LayoutSystem::Settle(entries);
}

Vec2 PreferredSize(const NodeRef& node) {
  const auto arranger = node->Get<Arranger>();
  return arranger ? arranger->PreferredSize() : node->Size();
}

}  // namespace qm
