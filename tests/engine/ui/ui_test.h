#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "tests/support/engine_test.h"

namespace qm {

/// An overlay canvas and a mouse. Points are measured from the middle of the screen, like the nodes' positions.
class UiTest : public EngineTest {
 protected:
  static constexpr Vec2 kMiddle = Canvas::kDesignSize / 2.f;

  void Show(std::string_view nodes) {
    canvas = Build(fmt::format("<Node><Canvas/>{}</Node>", nodes));
    Step();
  }
  Node& At(std::string_view path) { return *canvas->FindChild(path); }

  void Press(Vec2 point, int pointer = kMousePointer) { Send({PointerInput::Kind::Press, point, pointer}); }
  void Move(Vec2 point) { Send({PointerInput::Kind::Move, point}); }
  void Release(Vec2 point, int pointer = kMousePointer) { Send({PointerInput::Kind::Release, point, pointer}); }
  void Tap(Vec2 point) {
    Press(point);
    Release(point);
  }
  void Feed(InputEvent event) {
    Input::Feed(std::move(event));
    Step();
  }

  Ref<Node> canvas;

 private:
  void Send(PointerInput input) {
    input.position += kMiddle;
    Feed(input);
  }
};

}  // namespace qm
