#pragma once

#include "engine/ui/input.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"

namespace qm {

/// One line of text that the player types. A tap gives it the focus; Enter, Escape, a press elsewhere or hiding it
/// ends the edit. A text wider than its label slides so that the caret stays in view.
class InputField : public Component, public ClickHandler {
 public:
  static void Describe(Schema<InputField>& schema);

  /// The field that gets what is typed, if any.
  static Ref<InputField> Focused();

  std::string GetText() const { return EncodeUtf8(characters); }
  /// A change fires onValueChanged.
  void SetText(std::string_view text);
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value);

  void Focus();
  void EndEdit();
  /// Inserts at the caret as much as fits, without control characters.
  void Type(std::string_view text);
  void Press(KeyInput key);

  Signal<std::string> onValueChanged, onEndEdit;

 private:
  void OnCreate() override;
  void OnEnable() override { Show(); }
  void OnDisable() override { EndEdit(); }
  void Update() override;
  void OnPointerClick(const PointerEvent& event) override;

  void Replace(size_t from, size_t count, std::string_view typed);
  void MoveCaret(size_t to);
  void Show();
  /// Of the characters from the first one shown up to `end`.
  float WidthUpTo(size_t end) const;

  Ref<Text> label;
  Ref<Node> placeholder;
  /// The most characters it takes. There is always one, so that a stray paste cannot flood it.
  int characterLimit = 256;
  bool digitsOnly = false;
  bool interactable = true;

  std::u32string characters;
  size_t caret = 0, firstShown = 0;
  Ref<Node> caretMark;
  double caretMovedAt = 0;
};

}  // namespace qm
