#include "engine/scene/blueprint_library.h"
#include "engine/scene/node_builder.h"
#include "tests/support/engine_test.h"

namespace qm {
namespace {

using AssetFilesTest = EngineTest;

// Building a file finds every unknown class, field, handler, reference, picture, sound, animation and text key in it.
TEST_F(AssetFilesTest, EverySceneAndTemplateBuilds) {
  for (const std::string& name : BlueprintLibrary::SceneNames()) {
    EXPECT_NO_THROW(NodeBuilder::Build(BlueprintLibrary::Scene(name))) << name;
  }
  for (const std::string& id : BlueprintLibrary::TemplateIds()) {
    EXPECT_NO_THROW(NodeBuilder::Build(BlueprintLibrary::Template(id))) << id;
  }
}

}  // namespace
}  // namespace qm
