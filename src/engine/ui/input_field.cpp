/*
 * Edits one line of text held as code points and shows the stretch of it that fits the label.
 * Typing, deleting and SetText all pass through Replace, which ends in MoveCaret and so in Show,
 * where the visible stretch and the caret are worked out again. At most one field has the focus,
 * held in a variable that all fields share. Losing it, for whatever reason, goes through EndEdit.
 */
#include "engine/ui/input_field.h"

#include "engine/base/time.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/image.h"

namespace qm {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretWidth = 3;

Ref<InputField> focused;

}  // namespace

QM_COMPONENT(InputField);

void InputField::Describe(Schema<InputField>& schema) {
  using Self = InputField;
  schema.Field("label", &Self::label).Field("placeholder", &Self::placeholder);
  schema.Field("characterLimit", &Self::characterLimit).Field("digitsOnly", &Self::digitsOnly);
  schema.Field("interactable", &Self::interactable);
  schema.Field("onValueChanged", &Self::onValueChanged).Field("onEndEdit", &Self::onEndEdit);
}

Ref<InputField> InputField::Focused() { return focused; }

void InputField::OnCreate() {
  HitArea::Of(GetNode());
  // Widths and the caret are measured from the label's left edge, so the text has to start there.
  label->SetAlignment({0, 0.5f});
  caretMark = label->GetNode().AddChild("caret");
  caretMark->SetAnchors({{0, 0.5f}, {0, 0.5f}});
  caretMark->SetSize({kCaretWidth, label->FontSize() * 1.1f});
  caretMark->Add<Image>()->SetColor(label->GetColor());
}

void InputField::SetText(std::string_view text) { Replace(0, characters.size(), text); }

void InputField::SetInteractable(bool value) {
  interactable = value;
  if (!interactable) EndEdit();
}

void InputField::Focus() {
  if (!interactable || !IsActiveAndEnabled() || focused == this) return;
  // The old field reports its end before the new one takes over. The focus must be set before
  // MoveCaret, as Show draws the caret only for the focused field.
  if (focused) focused->EndEdit();
  focused = this;
  MoveCaret(characters.size());
}

void InputField::EndEdit() {
  if (focused != this) return;
  // Cleared first, so that Show hides the caret and slides back to the start, and a listener that
  // calls EndEdit again does not loop.
  focused = nullptr;
  Show();
  onEndEdit.Emit(GetText());
}

void InputField::Type(std::string_view text) { Replace(caret, 0, text); }

void InputField::Press(KeyInput key) {
  // At the start of the text this equals the caret, so Backspace erases nothing and Left stays
  // put.
  const size_t before = caret > 0 ? caret - 1 : 0;
  switch (key) {
    case KeyInput::Backspace:
      return Replace(before, caret - before, "");
    case KeyInput::Delete:
      return Replace(caret, 1, "");
    case KeyInput::Left:
      return MoveCaret(before);
    case KeyInput::Right:
      return MoveCaret(caret + 1);
    case KeyInput::Home:
      return MoveCaret(0);
    case KeyInput::End:
      return MoveCaret(characters.size());
    case KeyInput::Enter:
    case KeyInput::Escape:
      return EndEdit();
  }
}

void InputField::OnPointerClick(const PointerEvent& event) {
  const float x = event.In(label->GetNode()).x - label->GetNode().LocalRect().min.x;
  // The caret goes to the nearer side of the character clicked, the border being its middle. This
  // is found before Focus, which moves the caret to the end and may slide the text under the
  // click.
  size_t nearest = firstShown;
  while (nearest < characters.size() && (WidthUpTo(nearest) + WidthUpTo(nearest + 1)) / 2 < x) ++nearest;
  Focus();
  MoveCaret(nearest);
}

void InputField::Update() {
  if (focused != this) return;
  // Counting from the last move keeps the caret visible for the first half second after it.
  caretMark->SetActive(std::fmod(Time::Now(Clock::Real) - caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2);
}

void InputField::Replace(size_t from, size_t count, std::string_view typed) {
  const std::u32string before = characters;
  // The old characters go before the limit is checked, so a replacement may use their room. With a
  // limit of 5, pasting "56" after "1234" adds only the 5.
  characters.erase(from, count);
  for (const char32_t code : DecodeUtf8(typed)) {
    if (std::ssize(characters) >= characterLimit) break;
    if (digitsOnly ? code >= U'0' && code <= U'9' : code >= U' ' && code != U'\x7F') characters.insert(from++, 1, code);
  }
  MoveCaret(from);
  // Typing that is filtered out entirely, or SetText with the same text, fires nothing.
  if (characters != before) onValueChanged.Emit(GetText());
}

void InputField::MoveCaret(size_t to) {
  caret = std::min(to, characters.size());
  caretMovedAt = Time::Now(Clock::Real);
  Show();
}

void InputField::Show() {
  const float room = label->GetNode().Size().x;
  // Going left, the text slides back far enough to show the character before the caret; the loop
  // below slides it the other way until the caret fits.
  firstShown = focused == this ? std::min(firstShown, caret > 0 ? caret - 1 : 0) : 0;
  while (focused == this && firstShown < caret && WidthUpTo(caret) > room) ++firstShown;
  size_t end = firstShown;
  while (end < characters.size() && WidthUpTo(end + 1) <= room) ++end;
  // Escaped, so that markup typed by the player appears as plain characters.
  label->SetText(EscapeMarkup(EncodeUtf8(characters.substr(firstShown, end - firstShown))));

  if (placeholder) placeholder->SetActive(characters.empty());
  if (!caretMark) return;
  caretMark->SetActive(focused == this);
  caretMark->SetAnchoredPosition({WidthUpTo(caret) + kCaretWidth / 2, 0});
}

float InputField::WidthUpTo(size_t end) const {
  float width = 0;
  for (size_t i = firstShown; i < end; ++i) {
    width += GlyphAdvance(label->GetFont(), characters[i]);
    // The first character shown has no visible neighbour to its left, so it gets no kerning.
    if (i > firstShown) width += GlyphKerning(label->GetFont(), characters[i - 1], characters[i]);
  }
  return width * label->FontSize();
}

}  // namespace qm
