/*
 * Runs the real bake program as a separate process on a small asset tree in a temporary folder,
 * then reads back what it wrote. One test decodes the atlas index and pixels of a good skeleton,
 * and the other feeds it broken assets and reads its complaints. Write fills the folder, Bake
 * works in it, and Read fetches the results.
 */
#include "engine/base/files.h"
#include "engine/base/temporary_folder.h"
#include "engine/draw/atlas_index.h"

namespace qm {
namespace {

using testing::HasSubstr;

// The head is nested in the body, which makes the body its parent in the skeleton.
constexpr std::string_view kFigure = R"(<svg width="100" height="100">
  <g id="body" data-pivot="50 90"><rect x="40" y="50" width="20" height="40" fill="#ff0000" opacity="0.5"/>
    <g id="head"><rect x="30" y="10" width="40" height="40" fill="#00ff00"/></g></g></svg>)";

class BakerTest : public testing::Test {
 protected:
  void Write(const std::string& name, std::string_view contents) {
    create_directories((folder.Path() / name).parent_path());
    ASSERT_TRUE(ReplaceFile(folder.Path() / name, contents));
  }
  // A missing file reads as an empty string, which is how a test can tell that nothing was
  // written.
  std::string Read(std::string_view name) const { return ReadFile(folder.Path() / name).value_or(""); }

  bool Bake() const {
    const auto program = BakedFolder().parent_path() / "bin/quillmoor-bake";
    // The cache lies inside the temporary folder, so the first run starts without one and a second
    // run finds what the first left. Complaints go to a file named errors.
    const auto command =
        fmt::format("cd '{}' && XDG_CACHE_HOME=cache '{}' . . 2>errors", folder.Path().string(), program.string());
    return std::system(command.c_str()) == 0;
  }

  Pixel MiddleOf(const BakedPicture& picture) const {
    // The pixel file holds all pictures in a row, so one has to be cut out by offset and length
    // before it can be expanded.
    const std::string bytes = Read(AtlasIndex::kPixelFile).substr(picture.offset, picture.length);
    return ExpandPixels(bytes, picture.texels).value().At(picture.texels.x / 2, picture.texels.y / 2);
  }

  TemporaryFolder folder;
};

TEST_F(BakerTest, CutsSkinsIntoTrimmedSlots) {
  Write("skeletons/figure.svg", kFigure);
  Write("skeletons/figure.xml", R"(<Skeleton resolution="2"><Skin name="a" art="figure.svg"/>
    <Skin name="b" art="figure.svg" hide="head" recolor="#ff0000=#0000ff"/></Skeleton>)");
  // Both runs must give the same output, whether pictures are drawn or taken from the cache.
  for (const char* run : {"fresh", "from the cache"}) {
    SCOPED_TRACE(run);
    ASSERT_TRUE(Bake());
    const AtlasIndex index = AtlasIndex::Decode(Read(AtlasIndex::kIndexFile));
    const BakedPicture& body = index.pictures.at("figure#a/body");
    // The rectangle of 20 by 40 gains half a unit on each side, one texel at resolution 2. Its
    // left edge is then at 39.5 and its bottom at 90.5, the numbers in the pivot.
    EXPECT_EQ(body.size, Vec2(21, 41));
    EXPECT_EQ(body.pivot, Vec2(-39.5, 90.5));
    // Half opacity gives 127 in both red and alpha, so colours are stored multiplied by their
    // alpha.
    EXPECT_EQ(MiddleOf(body), (Pixel{127, 0, 0, 127}));
    EXPECT_EQ(MiddleOf(index.pictures.at("figure#b/body")), (Pixel{0, 0, 127, 127}));
    EXPECT_FALSE(index.pictures.contains("figure#b/head"));
    EXPECT_EQ(index.skins.at("figure#a").back().parent, "body");
  }
}

// All broken files lie in the folder together, so one run has to report each of them instead of
// stopping at the first.
TEST_F(BakerTest, NamesEveryBrokenAssetAndWritesNothing) {
  const std::array<std::string, 3> cases[] = {
      {"art/torn.svg", "<svg width='8' height='8'>\n<g></svg>", "torn.svg:2:"},
      {"art/text.svg", "<svg width='8' height='8'>\n\n<text/></svg>",
       "text.svg:3: the rasteriser does not know <text>"},
      {"art/paint.svg", "<svg width='8' height='8'><rect fill='url(#no)'/></svg>", "paint.svg:1: url(#no) names"},
      {"art/sizeless.svg", "<svg/>", "sizeless.svg:1: width and height"},
      {"skeletons/keys.xml", "<Skeleton><Animation name='a'>\n<Move bone='b' keys='x'/></Animation></Skeleton>",
       "keys.xml:2: \"x\" is not a key"},
      {"skeletons/copy.xml", "<Skeleton>\n<Animation name='a' same='a'/></Skeleton>", "copy.xml:2: there is no anim"},
      {"skeletons/self.xml", "<Skeleton from='self'/>", "self.xml:1: the skeleton inherits from itself"},
      {"skeletons/knot.xml", "<Skeleton><Skin name='a' art='figure.svg'/><Bone name='body' parent='head'/></Skeleton>",
       "knot.xml: the bone"},
  };
  // The knot case needs this good figure: its head already hangs on the body, so giving the body
  // the head as parent closes a circle.
  Write("skeletons/figure.svg", kFigure);
  for (const auto& [name, contents, complaint] : cases) Write(name, contents);
  EXPECT_FALSE(Bake());
  for (const auto& [name, contents, complaint] : cases) EXPECT_THAT(Read("errors"), HasSubstr(complaint));
  EXPECT_EQ(Read(AtlasIndex::kIndexFile), "");
}

}  // namespace
}  // namespace qm
