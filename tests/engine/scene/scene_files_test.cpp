/*
 * Builds node trees from markup and checks how references, templates, handlers and layout in a
 * file are resolved. Most of the work happens inside Build, which either returns a finished root
 * or throws an error that carries the line. One test looks past the nodes at the parsed elements
 * and expanded blueprints themselves, and adds up the unused capacity in their lists.
 */
#include "engine/scene/blueprint.h"
#include "tests/support/engine_test.h"
#include "tests/support/sample_components.h"

namespace qm {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using SceneFilesTest = EngineTest;

TEST_F(SceneFilesTest, EachCopyGetsItsArgumentsAndRefersToItsOwnNodes) {
  Node& root = Build(R"(
    <Node active="false">
      <Sample many="#row/*" target="#inner"/>
      <Node name="row">
        <Node name="a" from="samples/box" caption="apples" friend="#b"><Node name="guest"/></Node>
        <Node name="b" from="samples/wide_box" caption="pears"><Override node="inner" x="5"/></Node>
      </Node>
      <Node name="shelf"><Node name="deep"><Node name="deeper"><Node name="inner"/></Node></Node></Node>
    </Node>)");
  const Ref<Sample> outer = root.Get<Sample>();
  ASSERT_EQ(outer->many.size(), 2);
  const Ref<Sample> a = outer->many[0]->Get<Sample>(), b = outer->many[1]->Get<Sample>();

  EXPECT_EQ(a->words, "box of apples");
  // The template's own "#inner" leads to the node within this copy, not to the one below "shelf".
  EXPECT_EQ(a->target, root.FindChild("row/a/inner"));
  EXPECT_EQ(a->partner, b);
  EXPECT_TRUE(root.FindChild("row/a/inner/guest")) << "children go into the slot";
  EXPECT_EQ(outer->target->Parent()->Name(), "deeper") << "a file's own names come before its templates'";

  EXPECT_TRUE(b.As<LoudSample>());
  EXPECT_EQ(b->words, "box of pears");
  EXPECT_EQ(b->number, 7);
  EXPECT_EQ(b->GetNode().Size(), Vec2(300, 50));
  EXPECT_EQ(b->target->AnchoredPosition(), Vec2(5, 0));
}

TEST_F(SceneFilesTest, HandlersTakeTheFilesArgumentOrElseTheEvents) {
  // One event calls two handlers: the first passes the file's 100 to the node "top", the second
  // has no argument and so receives the emitted 3 on the box itself.
  Node& root = Build(R"--(
    <Node name="top"><Sample/><Node name="box" from="samples/box" onPoke="#top.Add(100); Add"/></Node>)--");
  const Ref<Sample> box = root.Child(0).Get<Sample>();
  box->poked.Emit(3);
  EXPECT_EQ(root.Get<Sample>()->number, 100);
  EXPECT_EQ(box->number, 3);
}

TEST_F(SceneFilesTest, AnchorsAndMarginsFollowTheParent) {
  Node& root = Build(R"(
    <Node size="200 100">
      <Node anchor="top-stretch" margin="10 0 30 0" pivot="top" height="20" y="-5"/>
      <Node anchor="bottom-right" position="-10 10" size="20 20"/>
    </Node>)");
  // The root spans -100 to 100 and -50 to 50. Margins of 10 on the left and 30 on the right leave
  // -90 to 70; the top edge lies 5 below 50, at 45, and the height of 20 reaches down to 25.
  EXPECT_EQ(root.Child(0).WorldRect(), (Rect{{-90, 25}, {70, 45}}));
  root.SetSize({400, 200});
  EXPECT_EQ(root.Child(0).WorldRect(), (Rect{{-190, 75}, {170, 95}}));
  // The corner is now (200, -100); the offset puts the centre at (190, -90), with 10 to each side.
  EXPECT_EQ(root.Child(1).WorldRect(), (Rect{{180, -100}, {200, -80}}));
}

template <class List>
size_t SpareOf(const List& list) {
  return list.capacity() - list.size();
}

// Counts list slots only, through all descendants; spare characters inside the strings are left
// out.
size_t SpareRoom(const Element& element) {
  size_t spare = SpareOf(element.attributes) + SpareOf(element.children);
  for (const Element& child : element.children) spare += SpareRoom(child);
  return spare;
}

// A blueprint holds elements as well as further blueprints, so this goes down both kinds.
size_t SpareRoom(const Blueprint& node) {
  size_t spare = SpareRoom(node.node) + SpareOf(node.components) + SpareOf(node.children) + SpareOf(node.scopes);
  for (const Element& component : node.components) spare += SpareRoom(component);
  for (const Blueprint& child : node.children) spare += SpareRoom(child);
  return spare;
}

// Files and their expansions are kept for the whole run.
TEST_F(SceneFilesTest, WhatIsKeptOfAFileHasNoSpareRoom) {
  // The list lengths matter: six attributes or three children, added one by one to a vector that
  // doubles, would leave room for eight and four.
  const Element file = ParseMarkup(R"(
    <Node name="row" x="1" y="2" width="3" height="4" pivot="top">
      <Sample number="1" words="a" target="#a"/>
      <Node name="a" from="samples/box" caption="apples"><Node name="guest"/><Node/><Node/></Node>
      <Node name="b" from="samples/wide_box" caption="pears"><Override node="inner" x="5" y="6"/></Node>
    </Node>)",
                                   "markup");
  EXPECT_EQ(SpareRoom(file), 0);
  EXPECT_EQ(SpareRoom(ExpandBlueprint(file)), 0);
}

TEST_F(SceneFilesTest, AMistakeIsReportedWithItsLine) {
  const std::pair<std::string, std::string> mistakes[] = {
      {"<Nonsense/>", "no component class Nonsense"},
      {R"(<Sample colour="red"/>)", "no field colour"},
      {R"(<Sample number="many"/>)", "not a whole number"},
      {R"(<Sample target="#nobody"/>)", "no node"},
      {R"(<Sample partner="#plain"/><Node name="plain"/>)", "the component that this field needs"},
      {R"(<Sample poked="OnNothing"/>)", "no handler OnNothing"},
      {R"(<Node from="samples/missing"/>)", "no template"},
      {R"(<Node from="samples/box" captoin="typo"/>)", "no field captoin"},
      {R"(<Node style="missing"/>)", "no style"},
      {R"(<Node x="$missing"/>)", "no parameter"},
      {R"(<Override node="missing"/>)", "to override"},
  };
  for (const auto& [markup, problem] : mistakes) {
    EXPECT_THAT([&] { Build("<Node>\n" + markup + "\n</Node>"); },
                ThrowsMessage<AssetError>(AllOf(HasSubstr("markup:2:"), HasSubstr(problem))));
  }
  // A build that fails must leave no half-made nodes behind in the scene.
  EXPECT_EQ(scene.ChildCount(), 0);
}

}  // namespace
}  // namespace qm
