/*
 * Queues what the player does and hands it out once per frame, in the order it came. Pointer
 * events go to a Pointer kept for each id, which does the hit test, while text and keys go to the
 * focused InputField. Beside that, the state of the first pointer is kept for the static getters
 * of Input.
 */
#include "engine/ui/input.h"

#include <map>

#include "engine/scene/engine.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer.h"

namespace qm {
namespace {

/// Keeps the events until the frame's first step. A frame without events does no hit test.
class InputSystem final : public System {
 public:
  std::vector<InputEvent> queue;
  bool multiTouch = true;

  /// The pointer that went down while no other was held.
  struct {
    int id = kMousePointer;
    Vec2 position{0};
    bool held = false, pressed = false, released = false;
  } first;

 private:
  void Step(Phase phase) override {
    if (phase != Phase::Input) return;
    // These two last from one input step to the next. A tap that begins and ends between two steps
    // sets both and leaves held false.
    first.pressed = first.released = false;
    // The queue is emptied before the loop, so an event fed by a handler waits for the next frame
    // instead of changing the list being walked.
    for (const InputEvent& event : std::exchange(queue, {}))
      std::visit([this](const auto& input) { Handle(input); }, event);
  }

  void Handle(const PointerInput& input) {
    const bool isFirst = !first.held || input.pointer == first.id;
    // A second finger that was already down when multi-touch went off is still followed, so that
    // its release arrives.
    if (!isFirst && !multiTouch && !pointers[input.pointer].Held()) return;
    if (isFirst) TrackFirst(input);

    Pointer& pointer = pointers[input.pointer];
    pointer.MoveTo(input.position);
    if (input.kind == PointerInput::Kind::Press) {
      const Ref<InputField> field = InputField::Focused();
      // The edit ends before the press is delivered, so whatever the press sets off finds the
      // field already closed.
      if (field && !(pointer.Hit() && pointer.Hit()->IsWithin(field->GetNode()))) field->EndEdit();
      pointer.Press();
    } else if (input.kind == PointerInput::Kind::Release) {
      pointer.Release();
      // The mouse stays on the screen after a release and goes on hovering; a lifted finger is
      // gone, so its pointer is dropped.
      if (input.pointer == kMousePointer) return;
      pointer.Leave();
      pointers.erase(input.pointer);
    }
  }

  void Handle(const WheelInput& input) {
    Pointer& pointer = pointers[first.id];
    pointer.MoveTo(first.position);
    pointer.Scroll(input.delta);
  }

  void Handle(const TextInput& input) {
    if (const auto field = InputField::Focused()) field->Type(input.text);
  }

  void Handle(KeyInput key) {
    if (const auto field = InputField::Focused()) field->Press(key);
  }

  void TrackFirst(const PointerInput& input) {
    first.id = input.pointer;
    first.position = input.position;
    if (input.kind == PointerInput::Kind::Press) first.held = first.pressed = true;
    // A release counts only if the press did. When finger 1 lifts before finger 2, finger 2
    // becomes the first pointer, but its own release reports nothing.
    if (input.kind == PointerInput::Kind::Release && std::exchange(first.held, false)) first.released = true;
  }

  std::map<int, Pointer> pointers;
};

InputSystem& State() { return Engine::Get<InputSystem>(); }

}  // namespace

void Input::Feed(InputEvent event) {
  // Of several moves in a row only the last matters, and each would cost a hit test.
  const auto moverOf = [](const InputEvent& queued) {
    const auto* input = std::get_if<PointerInput>(&queued);
    return input && input->kind == PointerInput::Kind::Move ? std::optional(input->pointer) : std::nullopt;
  };
  auto& queue = State().queue;
  // The check for a move comes first because two events that are not moves would compare equal as
  // well. A press or another pointer's move in between keeps both moves.
  if (!queue.empty() && moverOf(event) && moverOf(event) == moverOf(queue.back())) queue.pop_back();
  queue.push_back(std::move(event));
}

Vec2 Input::PointerPosition() { return State().first.position; }
bool Input::PointerHeld() { return State().first.held; }
bool Input::PointerPressed() { return State().first.pressed; }
bool Input::PointerReleased() { return State().first.released; }
void Input::SetMultiTouch(bool enabled) { State().multiTouch = enabled; }

}  // namespace qm
