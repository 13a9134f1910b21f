#include "engine/base/files.h"
#include "engine/scene/blueprint_library.h"
#include "engine/scene/node_builder.h"
#include "tests/support/engine_test.h"

namespace qm {
namespace {

using AssetFilesTest = EngineTest;

void CollectNested(const Element& element, std::set<std::string>& ids) {
  if (const Attribute* from = element.Find("from")) ids.insert(from->value);
  for (const Element& child : element.children) CollectNested(child, ids);
}

/// The templates that other files are made from. Such a one may need their arguments and handlers, and is built with
/// each of them.
std::set<std::string> NestedTemplates() {
  std::set<std::string> ids;
  for (const char* kind : {"scenes", "templates"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetFolder() / kind)) {
      if (entry.is_regular_file()) CollectNested(LoadMarkup(entry.path()), ids);
    }
  }
  return ids;
}

// Building a file finds every unknown class, field, handler, reference, picture, sound, animation and text key in it.
TEST_F(AssetFilesTest, EverySceneAndTemplateBuilds) {
  for (const std::string& name : BlueprintLibrary::SceneNames()) {
    EXPECT_NO_THROW(NodeBuilder::Build(BlueprintLibrary::Scene(name))) << name;
  }
  const std::set<std::string> nested = NestedTemplates();
  for (const std::string& id : BlueprintLibrary::TemplateIds()) {
    if (!nested.contains(id)) EXPECT_NO_THROW(NodeBuilder::Build(BlueprintLibrary::Template(id))) << id;
  }
}

}  // namespace
}  // namespace qm
