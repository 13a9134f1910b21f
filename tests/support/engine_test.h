#pragma once

#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "tests/support/expected_errors.h"

namespace qm {

/// Dice that give the queued values first, and a seeded stream after them.
class LoadedDice final : public RandomSource {
 public:
  int Int(int min, int max) override;
  float Float(float min, float max) override;

  std::deque<int> ints;
  std::deque<float> floats;
};

/// An engine with one empty scene, on a clock that the test moves. The files of tests/assets/ can be loaded.
class EngineTest : public testing::Test {
 protected:
  EngineTest();

  void Step(int frames = 1);
  /// Runs that many real seconds of frames.
  void Run(double seconds);

  /// Builds a node from markup, as a template's copy is built, at the top of the scene.
  Node& Build(std::string_view markup);

  /// A new node at the top of the scene with that component.
  template <class T>
  Ref<T> Make(std::string name = "node") {
    return scene.AddChild(std::move(name)).Add<T>();
  }

  double frameRate = 60;
  ManualClock clock;
  LoadedDice dice;
  Engine engine{clock, dice};
  Node& scene = Scenes::Create("Test");
};

}  // namespace qm
