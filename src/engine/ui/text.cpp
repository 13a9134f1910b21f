/*
 * Lays out a string, set directly or looked up by a localisation key, and draws it glyph by glyph.
 * A new text or alignment drops the layout through Changed, and Layout builds it again when next
 * asked, or when the box differs. Layout lengths are in the text's own units: Box divides by
 * PixelSize to get there, and Placement multiplies by it to return to the node's space.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"

namespace qm {
namespace {

/// How far a text shrinks unless its file says otherwise.
constexpr float kUsualShrink = 0.6f;

}  // namespace

QM_COMPONENT(Text);

void Text::Describe(Schema<Text>& schema) {
  schema.Base<Drawable>().Property("key", &Text::ReadKey);
  schema.Property<std::string>("text", [](Text& self, std::string value) {
    // An empty value is passed over, or SetText would clear a key.
    if (!value.empty()) self.SetText(std::move(value));
  });
  schema.Field("font", &Text::font).Field("size", &Text::size).Field("minSize", &Text::minSize);
  schema.Field("lineHeight", &Text::lineHeight).Field("align", &Text::align).Field("wrap", &Text::wrap);
  schema.Field("outline", &Text::outline).Field("ink", &Text::ink);
  schema.Field("fit", &Text::fit).Field("maxWidth", &Text::maxWidth);
}

void Text::ReadKey(std::string value) {
  if (value.empty()) return;
  if (!Localization::Find(value)) throw std::invalid_argument(fmt::format("there is no text \"{}\"", value));
  SetKey(std::move(value));
}

void Text::OnEnable() {
  if (fit != Fit::None) KeepArranged(*this);
}

void Text::SetText(std::string value) {
  key.clear();
  Show(std::move(value));
}

void Text::SetKey(std::string value) {
  key = std::move(value);
  Show(Localization::Get(key));
  // Connected only once. The key is tested at each change of locale because SetText may have
  // cleared it since.
  if (std::exchange(followsLocale, true)) return;
  Localization::LocaleChanged().Connect(this, [this] {
    if (!key.empty()) Show(Localization::Get(key));
  });
}

void Text::SetAlignment(Vec2 share) {
  align = {share};
  Changed();
}

void Text::SetCharacterTint(int index, Color tint) {
  if (index >= std::ssize(tints)) tints.resize(index + 1, kWhite);
  tints.at(index) = tint;
}

void Text::Show(std::string value) {
  // The same text keeps its layout and its character tints.
  if (value == text) return;
  text = std::move(value);
  tints.clear();
  Changed();
}

void Text::Changed() {
  layout.reset();
  if (fit != Fit::None) KeepArranged(*this);
}

TextFormat Text::Format() const {
  // With no minSize, a size of 40 may shrink to 24.
  return {font, size, minSize.value_or(size * kUsualShrink), lineHeight, align.share, wrap};
}

float Text::LeastSize() const {
  const Vec2 box = Box();
  return box.x == kUnbounded && box.y == kUnbounded ? size : std::min(size, Format().minSize);
}

Vec2 Text::Box() const {
  const Vec2 box = GetNode().Size() / PixelSize();
  // A side of 0 or less counts as unbounded, and so does a fitted height, which follows from the
  // text.
  return {box.x > 0 ? box.x : kUnbounded, box.y > 0 && !FitsAxis(fit, 1) ? box.y : kUnbounded};
}

const TextLayout& Text::Layout() const {
  const Vec2 box = Box();
  // The exchange comes first, so that layoutBox is updated even when there is no layout yet.
  if (std::exchange(layoutBox, box) != box || !layout) layout = LayOutText(text, Format(), box);
  return *layout;
}

Affine Text::Placement() const {
  const float pixel = PixelSize();
  const Rect rect = GetNode().LocalRect(), lines = Layout().bounds;
  // This point of the node's box and the point at the same share of the lines' bounds are made to
  // meet; 0.5 centres the text.
  const Vec2 anchor = rect.min + rect.Size() * align.share;
  return Affine::From(anchor - (lines.min + lines.Size() * align.share) * pixel, 0, Vec2(pixel));
}

Rect Text::Bounds() const { return Placement().Bounds(Layout().bounds); }

Vec2 Text::PreferredSize() const {
  // The width in an unbounded box, capped at maxWidth, decides the height when the width is
  // fitted. LayOutText is called directly, which leaves the cached layout alone.
  const float width = std::min(LayOutText(text, Format(), Vec2(kUnbounded)).bounds.Width(), maxWidth);
  const float height = LayOutText(text, Format(), {FitsAxis(fit, 0) ? width : Box().x, kUnbounded}).bounds.Height();
  return Vec2(width, height) * PixelSize();
}

void Text::Draw(DrawList& list) {
  // Placement calls Layout, which fills the layout that is read directly below, so this has to
  // come first.
  list.state.transform = list.state.transform * Placement();
  // A colour tag replaces the text's colour, and the ink keeps its own.
  list.state.tint = {1, 1, 1, list.state.tint.a};
  const Color plain(Vec3(GetColor()), 1);
  const float fontSize = layout->fontSize;
  // The font size after all scaling: 30 under a total scale of 2 looks up glyphs for 60.
  const float pixelSize = fontSize * glm::length(list.state.transform.y);

  // All the ink goes first, or an outline would cover the face of the letter before it.
  for (const GlyphLayer layer : {GlyphLayer::Ink, GlyphLayer::Face}) {
    if (layer == GlyphLayer::Ink && !outline) continue;
    for (int i = 0; i < std::ssize(layout->characters); ++i) {
      const PlacedCharacter& character = layout->characters[i];
      if (!character.Visible()) continue;
      const auto& [region, bounds] = FindGlyph(font, character.code, layer, pixelSize);
      const Color face = character.color.value_or(plain) * CharacterTint(i);
      const Rect rect{character.pen + bounds.min * fontSize, character.pen + bounds.max * fontSize};
      // The ink fades sooner than the face, through which it would otherwise show.
      list.Quad(region, rect,
                layer == GlyphLayer::Face ? face : ink * Color(1, 1, 1, face.a * face.a * list.state.tint.a));
    }
  }
}

}  // namespace qm
