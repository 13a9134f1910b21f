/*
 * Runs the engine frame by frame on a clock that moves only when a step advances it, with random
 * values that a test can queue.
 */
#include "tests/support/engine_test.h"

#include "engine/base/files.h"
#include "engine/scene/blueprint_library.h"
#include "engine/scene/node_builder.h"

namespace qm {
namespace {

template <class T>
T TakeFirst(std::deque<T>& queue) {
  const T first = queue.front();
  queue.pop_front();
  return first;
}

}  // namespace

// A queued value is returned as it stands, even outside min to max, and used up.
int LoadedDice::Int(int min, int max) { return ints.empty() ? RandomSource::Int(min, max) : TakeFirst(ints); }

float LoadedDice::Float(float min, float max) {
  return floats.empty() ? RandomSource::Float(min, max) : TakeFirst(floats);
}

EngineTest::EngineTest() {
  BlueprintLibrary::AddFolder(std::filesystem::canonical(AssetFolder()).parent_path() / "tests/assets");
}

void EngineTest::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    clock.Advance(1 / frameRate);
    engine.Step();
  }
}

// Rounds to whole frames: at 60 a second, 0.5 seconds gives 30 and 0.001 gives none.
void EngineTest::Run(double seconds) { Step(static_cast<int>(std::lround(seconds * frameRate))); }

Node& EngineTest::Build(std::string_view markup) {
  return NodeBuilder::BuildUnder(scene, ExpandBlueprint(ParseMarkup(markup, "markup")));
}

}  // namespace qm
