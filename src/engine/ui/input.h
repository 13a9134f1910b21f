#pragma once

#include <string>
#include <variant>

#include "engine/base/math.h"

namespace qm {

/// The mouse is pointer 0; fingers have ids of their own.
inline constexpr int kMousePointer = 0;

/// Something that a pointer did. Positions are screen pixels from the bottom left corner.
struct PointerInput {
  enum class Kind { Move, Press, Release };
  Kind kind = Kind::Move;
  Vec2 position{0};
  int pointer = kMousePointer;
};

/// The wheel turned where the mouse is, in notches; y is positive away from the player.
struct WheelInput {
  Vec2 delta{0};
};

/// Typed or pasted text, in UTF-8.
struct TextInput {
  std::string text;
};

/// A key that edits text.
enum class KeyInput { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

using InputEvent = std::variant<PointerInput, WheelInput, TextInput, KeyInput>;

/// What the player does. The window or the driver feeds it; at the start of the next frame the events reach the
/// components under the pointer (see PointerHandler) and the text field that has the focus, at any time scale.
class Input {
 public:
  static void Feed(InputEvent event);

  /// The raw state of the first pointer, whatever lies under it.
  static Vec2 PointerPosition();
  static bool PointerHeld();
  /// True for the one frame in which it happened.
  static bool PointerPressed();
  static bool PointerReleased();

  /// While this is off, a second finger is ignored.
  static void SetMultiTouch(bool enabled);
};

}  // namespace qm
