#pragma once

#include "engine/draw/drawable.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "engine/ui/layout.h"

namespace qm {

/// Text with colour tags, under a canvas or in the world. It wraps in its node's rectangle and shrinks when it would
/// overflow; a side of length 0 sets no bound. It is laid out only when it is drawn or measured, and the pointer passes
/// through it.
class Text : public Drawable, public Arranger {
 public:
  static void Describe(Schema<Text>& schema);

  const std::string& GetText() const { return text; }
  /// Takes the place of a key. What a player typed goes through EscapeMarkup first.
  void SetText(std::string value);
  void SetText(std::integral auto number) { SetText(fmt::to_string(number)); }
  /// Shows the text of "Table/key", in whichever locale is chosen now or later.
  void SetKey(std::string value);

  Font GetFont() const { return font; }
  /// In pixels, before any shrinking.
  float FontSize() const { return size; }
  /// In pixels, as it is drawn now.
  float ShownSize() const { return Layout().fontSize; }
  /// In pixels, the least that it shrinks to when it would overflow; a text whose node sets no bound never does.
  float LeastSize() const;
  /// How large one of its pixels is in its node's own space: 1 under a canvas, a hundredth in the world.
  float PixelInNode() const { return PixelSize(); }
  void SetAlignment(Vec2 share);

  /// The box around the lines as they are laid out, in the node's own space.
  Rect Bounds() const;
  /// Its width unwrapped, up to `maxWidth`; its height at the width that it has, or will fit itself to.
  Vec2 PreferredSize() const override;

  /// Tags do not count as characters.
  int CharacterCount() const { return static_cast<int>(Layout().characters.size()); }
  bool IsCharacterVisible(int index) const { return Layout().characters.at(index).Visible(); }
  /// Multiplies one character's colour and opacity, until the text changes.
  Color CharacterTint(int index) const { return index < std::ssize(tints) ? tints[index] : kWhite; }
  void SetCharacterTint(int index, Color tint);
  void ResetCharacterTints() { tints.clear(); }

 protected:
  void OnEnable() override;

 private:
  void Draw(DrawList& list) override;
  void Arrange() override { FitNode(GetNode(), fit); }
  void ReadKey(std::string value);
  void Show(std::string value);
  void Changed();

  TextFormat Format() const;
  /// The rectangle in pixels, with kUnbounded for a side that sets no bound.
  Vec2 Box() const;
  const TextLayout& Layout() const;
  /// From the layout's coordinates to the node's.
  Affine Placement() const;

  std::string text, key;
  Font font = Font::Body;
  float size = 30;
  std::optional<float> minSize;
  float lineHeight = TextFormat().lineHeight;
  Alignment align;
  bool wrap = true;
  bool outline = true;
  Color ink{0x33 / 255.f, 0x20 / 255.f, 0x3a / 255.f, 1};
  Fit fit = Fit::None;
  float maxWidth = kUnbounded;

  std::vector<Color> tints;
  bool followsLocale = false;
  mutable std::optional<TextLayout> layout;
  mutable Vec2 layoutBox{0};
};

}  // namespace qm
