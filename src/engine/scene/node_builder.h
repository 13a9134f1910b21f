#pragma once

#include <deque>

#include "engine/scene/blueprint.h"
#include "engine/scene/component_registry.h"

namespace qm {

/// Makes the nodes and components of a blueprint, then reads their fields, so that a reference may name any node of
/// the copy. Its operations throw AssetError.
class NodeBuilder final : private Linker {
 public:
  /// A tree that belongs to no scene yet, and whose callbacks have not run.
  static std::unique_ptr<Node> Build(const Blueprint& blueprint);
  /// The same, brought to life under a parent after `prepare` has seen it.
  static Node& BuildUnder(Node& parent, const Blueprint& blueprint, const std::function<void(Node&)>& prepare = {});

 private:
  /// A node that was made, beside what it was made from.
  struct Made {
    const Blueprint* blueprint;
    Node* node;
    const Made* parent;
    std::vector<const Made*> children;
    std::vector<const ComponentClass*> classes;
  };

  std::unique_ptr<Node> Make(const Blueprint& blueprint, Made* parent);
  void ReadComponents(const Made& made);
  void FinishComponents(const Made& made) const;

  const Made& Resolve(std::string_view reference, int scope) const;
  const Made* FindAround(std::string_view name, int scope) const;
  BoundHandler BindCall(std::string_view call, int scope) const;

  std::vector<Object*> Objects(std::string_view reference, int scope) const override;
  std::vector<std::string> Expand(std::string_view reference, int scope) const override;
  std::vector<BoundHandler> Handlers(std::string_view calls, int scope) const override;

  std::deque<Made> all;
  const Made* reading = nullptr;  ///< The node whose components are being read.
};

}  // namespace qm
