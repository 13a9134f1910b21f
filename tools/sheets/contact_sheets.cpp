/*
 * Lays out labelled cells from the top left across pages of a fixed size and saves each page as a
 * numbered PNG. A sheet opens with Begin and closes with EndSheet; in between, Cell places each
 * drawing and breaks rows and pages by itself. Everything goes into one draw list, which is saved
 * and emptied whenever a page ends. Poses pass through PoseCells, which gives a group one common
 * scale, while pictures are sized one by one.
 */
#include "tools/sheets/contact_sheets.h"

#include <algorithm>
#include <cctype>

#include "engine/text/font.h"

namespace qm {
namespace {

constexpr int kMoments = 8;
constexpr int kLabelSize = 14;
constexpr float kLabelHeight = 20;
constexpr float kGap = 4;
/// Room around a character, for the glow and sparkles that reach past its parts.
constexpr Vec2 kPoseMargin{12, 12};
constexpr Vec2 kSmallestCell{150, 60}, kLargestCell{950, 540};
constexpr Color kMoor{0.52f, 0.58f, 0.47f, 1}, kOriginMark{0.2f, 0.13f, 0.23f, 0.35f};

}  // namespace

ContactSheets::ContactSheets(std::filesystem::path outputFolder) : folder(std::move(outputFolder)) {
  // Begin iterates over the folder, which throws if it does not exist.
  create_directories(folder);
}

void ContactSheets::WritePictures(std::string_view name, std::span<const Picture> pictures) {
  Begin(name);
  for (const Picture& picture : pictures) {
    // The label is the id after its first slash, "button" for "ui/button". Without a slash, npos +
    // 1 is 0 and the whole id stays.
    Cell(glm::clamp(picture.Size(), kSmallestCell, kLargestCell), picture.Bounds(),
         picture.Id().substr(picture.Id().find('/') + 1), [&] { list.Quad(picture, picture.Bounds()); });
  }
  EndSheet();
}

void ContactSheets::WriteSkeleton(SkeletonAsset asset) {
  Begin("skeleton/" + asset->id);
  std::vector<std::pair<std::string, Pose>> poses;
  for (const SkeletonSkin& skin : asset->skins) poses.emplace_back("skin " + skin.name, Pose(asset, skin, {}));
  PoseCells(poses);

  // The animations wear the skin with the most parts, so that none of them moves unseen.
  const SkeletonSkin& fullest =
      *std::ranges::max_element(asset->skins, {}, [](const SkeletonSkin& skin) { return skin.slots.size(); });
  for (const auto& [name, animation] : asset->file.animations) {
    // Each event takes the place of the moment nearest to it.
    const float step = animation.duration / (kMoments - 1);
    poses.clear();
    for (int i = 0; i < kMoments; ++i) {
      const auto event = std::ranges::find_if(animation.events, [&](const SkeletonAnimation::Event& candidate) {
        // With a duration of 1.4 the step is 0.2, so an event at 0.53 rounds to moment 3 and is
        // shown instead of 0.6. Of two events at one moment the first is taken. An animation
        // without length has a step of 0, which must not divide.
        return step > 0 && std::lround(candidate.time / step) == i;
      });
      const bool isEvent = event != animation.events.end();
      const Pose::Moment moment{&animation, isEvent ? event->time : step * i};
      poses.emplace_back(fmt::format("{} {:.2f} {}", name, moment.time, isEvent ? event->name : ""),
                         Pose(asset, fullest, {&moment, 1}));
    }
    PoseCells(poses);
  }
  EndSheet();
}

void ContactSheets::PoseCells(const std::vector<std::pair<std::string, Pose>>& poses) {
  // All poses share these bounds, so that they keep one scale and their movement can be compared.
  // Starting from a square around the origin keeps the origin marks in view and the width above
  // zero.
  Rect bounds = Rect::Around(Vec2(0), Vec2(20));
  for (const auto& [label, pose] : poses) {
    bounds = {glm::min(bounds.min, pose.Bounds().min), glm::max(bounds.max, pose.Bounds().max)};
  }
  bounds = {bounds.min - kPoseMargin, bounds.max + kPoseMargin};
  // Between four and eight cells fill a row: eight are 1920 / 8 - 4 = 236 wide, and three are as
  // wide as four would be, 476. Further poses wrap.
  const float width = kSize.x / std::min<float>(std::max<float>(poses.size(), 4), kMoments) - kGap;
  const Vec2 size(width, std::min(bounds.Height() * std::min(1.f, width / bounds.Width()), kLargestCell.y));
  for (const auto& [label, pose] : poses) {
    Cell(size, bounds, label, [&] {
      list.Fill({{bounds.min.x, -1}, {bounds.max.x, 1}}, kOriginMark);
      list.Fill({{-1, -10}, {1, 10}}, kOriginMark);
      pose.Draw(list);
    });
  }
  EndRow();
}

void ContactSheets::Begin(std::string_view name) {
  sheetName = name;
  std::ranges::replace(sheetName, '/', '-');
  sheetNumber = 0;
  // Pages that an earlier drawing of the same asset left, which this one may not reach.
  const std::string prefix = sheetName + "-";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string file = entry.path().filename().string();
    // The cut is held to the file's length, as substr throws beyond the end.
    const std::string_view page = std::string_view(file).substr(std::min(prefix.size(), file.size()));
    // Nothing but digits may stand between prefix and ending: for "hero", "hero-2.png" goes, but
    // "hero-big-1.png" belongs to another sheet and stays.
    const bool ours =
        file.starts_with(prefix) && page.ends_with(".png") && page.size() > 4 &&
        std::ranges::all_of(page.substr(0, page.size() - 4), [](unsigned char c) { return std::isdigit(c) != 0; });
    if (ours) std::filesystem::remove(entry.path());
  }
}

void ContactSheets::Cell(Vec2 size, const Rect& bounds, std::string_view label, const std::function<void()>& draw) {
  // The row must break first, as that moves the cursor down and may leave too little height on the
  // page. The corner is worked out after both, since either resets the cursor.
  if (cursor.x + size.x > kSize.x) EndRow();
  if (cursor.y + size.y + kLabelHeight > kSize.y) EndSheet();
  const Vec2 corner(cursor.x, kSize.y - cursor.y - size.y);
  const Rect cell{corner, corner + size};
  cursor.x += size.x + kGap;
  rowHeight = std::max(rowHeight, std::ceil(size.y) + kLabelHeight);

  list.Fill(cell, kMoor);
  // Drawn before the transform is set, so that the label keeps its size whatever the scale of the
  // cell.
  Label(label, corner + Vec2(2, -kLabelSize));
  const DrawList::Scope scope(list);
  // Shrinks to fit but never enlarges; a small picture sits in the middle of its cell at its own
  // size.
  const float scale = std::min({1.f, size.x / bounds.Width(), size.y / bounds.Height()});
  list.state.transform = Affine::From(glm::round(cell.Center() - bounds.Center() * scale), 0, Vec2(scale));
  draw();
}

// Clears the row height as it adds it, so a second call in a row moves nothing.
void ContactSheets::EndRow() { cursor = {0, cursor.y + std::exchange(rowHeight, 0)}; }

void ContactSheets::EndSheet() {
  const auto file = folder / fmt::format("{}-{}.png", sheetName, ++sheetNumber);
  window.SavePng(list, file);
  fmt::print("{}\n", file.string());
  list.Clear();
  cursor = Vec2(0);
  rowHeight = 0;
}

void ContactSheets::Label(std::string_view text, Vec2 pen) {
  for (const char letter : text) {
    // Each letter is rasterised once and kept for all later sheets.
    if (!glyphs.contains(letter)) {
      const GlyphBitmap glyph = RasteriseGlyph(Font::Body, letter, kLabelSize, 0);
      const Vec2 corner = glyph.corner - Texels(0, glyph.size.y);
      glyphs[letter] = {letters.Add(Bitmap::FromCoverage(glyph.size, glyph.coverage)),
                        {corner, corner + Vec2(glyph.size)}};
    }
    const auto& [region, rect] = glyphs[letter];
    // Only the drawn position is rounded; the pen keeps its fractions, so that rounding errors do
    // not add up along the text.
    list.Quad(region, {rect.min + glm::round(pen), rect.max + glm::round(pen)});
    pen.x += GlyphAdvance(Font::Body, letter) * kLabelSize;
  }
}

}  // namespace qm
