#include "engine/scene/template.h"

#include <map>

#include "engine/scene/blueprint_library.h"
#include "engine/scene/engine.h"
#include "engine/scene/node_builder.h"
#include "engine/serial/markup_codec.h"

namespace qm {
namespace {

struct Prototypes final : System {
  std::map<std::string, std::unique_ptr<Node>> byId;
};

}  // namespace

std::vector<Template> Template::AllIn(std::string_view folder) {
  std::vector<Template> all;
  for (std::string& id : BlueprintLibrary::TemplateIds(folder)) all.emplace_back(std::move(id));
  return all;
}

Ref<Node> Template::Instantiate(const NodeRef& parent, const std::function<void(Node&)>& prepare) const {
  if (id.empty()) throw std::logic_error("a copy of a template that is not set");
  return NodeBuilder::BuildUnder(*parent, BlueprintLibrary::Template(id), prepare);
}

const Node& Template::Prototype() const {
  std::unique_ptr<Node>& prototype = Engine::Get<Prototypes>().byId[id];
  if (!prototype) prototype = NodeBuilder::Build(BlueprintLibrary::Template(id));
  return *prototype;
}

void ReadField(const FieldSource& source, Template& value) {
  if (!source.text.empty() && !BlueprintLibrary::HasTemplate(source.text)) source.Fail("a template");
  value = Template(std::string(source.text));
}

}  // namespace qm
