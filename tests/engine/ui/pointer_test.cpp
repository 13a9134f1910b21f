/*
 * Sends pointer, key and text input to small node trees and compares what the handlers heard, in
 * order. Spies of several kinds write into one shared list, which shows the order between nodes as
 * well as within one. Further tests ask which node lies under a point, and drive buttons, toggles
 * and an input field through the same input path. Each input is followed by a step, so its events
 * have arrived before the next one is sent.
 */
#include "engine/ui/input_field.h"
#include "engine/ui/inspect.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Heard = std::vector<std::string>;

// Keeps a reference to the fixture's list, so the notes of different nodes end up in one sequence.
struct Spy : Component {
  explicit Spy(Heard& heard) : heard(heard) {}
  void Note(std::string_view event) { heard.push_back(fmt::format("{} {}", GetNode().Name(), event)); }
  Heard& heard;
};

struct TapSpy : Spy, PressHandler, ClickHandler {
  using Spy::Spy;
  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }
};

struct DragSpy : Spy, DragHandler {
  using Spy::Spy;
  void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
  void OnDrag(const PointerEvent&) override { Note("drag"); }
  void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

struct DropSpy : Spy, DropHandler, HoverHandler {
  using Spy::Spy;
  void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
  void OnPointerExit(const PointerEvent&) override { Note("exit"); }
  // Reads the dragged node's name during the drop, so the node must still be known at that moment.
  void OnDrop(const PointerEvent& event) override { Note("takes " + event.dragged->Name()); }
};

class PointerTest : public UiTest {
 protected:
  // Empties the list as well, so that each expectation covers only what happened since the last
  // one.
  Heard Take() { return std::exchange(heard, {}); }
  std::string HitAt(Vec2 point) {
    const Ref<Node> hit = NodeAt(kMiddle + point);
    return hit ? hit->Name() : "";
  }

  Heard heard;
};

TEST_F(PointerTest, ATapBubblesToEveryHandlerOfTheNearestNodeThatHasOneEvenWhenPaused) {
  // The image under the pointer has no handler, so the event climbs to the card. It stops there:
  // both of the card's spies hear it and the panel's does not.
  Show(R"(<Node name="panel"><Node name="card"><Node size="100"><Image/></Node></Node></Node>)");
  At("panel").Add<TapSpy>(heard);
  At("panel/card").Add<TapSpy>(heard);
  At("panel/card").Add<TapSpy>(heard);
  Time::SetScale(0);
  Tap({0, 0});
  EXPECT_THAT(Take(), ElementsAre("card down", "card down", "card up", "card up", "card click", "card click"));
  Press({0, 0});
  // Released off the card: it still hears the up, but no click.
  Release({300, 0});
  EXPECT_THAT(Take(), ElementsAre("card down", "card down", "card up", "card up"));
}

TEST_F(PointerTest, ADragCancelsTheClickAndDropsBeforeItEnds) {
  Show(R"(<Node name="slot" x="300" size="100"><Image/></Node>
          <Node name="plant"><Node name="face" size="100"><Image/></Node></Node>)");
  At("slot").Add<DropSpy>(heard);
  At("plant").Add<DragSpy>(heard);
  At("plant/face").Add<TapSpy>(heard);
  Press({0, 0});
  // Five units are too few to start a drag, so this remains a click.
  Release({5, 0});
  EXPECT_THAT(Take(), ElementsAre("face down", "face up", "face click"));

  Press({0, 0});
  // Crossing the threshold gives the face its up without a click, and the plant its begin and
  // first drag within the same move.
  Move({20, 0});
  // The plant now lies over the slot, as a dragged node does. The slot must be found all the same,
  // for both the enter and the drop.
  At("plant").SetLocalPosition(Vec2(300, 0));
  Move({300, 0});
  Release({300, 0});
  Move({600, 0});
  EXPECT_THAT(Take(), ElementsAre("face down", "face up", "plant begin", "plant drag", "slot enter", "plant drag",
                                  "slot takes plant", "plant end", "slot exit"));
}

TEST_F(PointerTest, ANodeDestroyedUnderThePointerHearsNoMore) {
  Show(R"(<Node name="card" size="100"><Image/></Node>)");
  At("card").Add<TapSpy>(heard);
  At("card").Add<DragSpy>(heard);
  Press({0, 0});
  At("card").Destroy();
  Step();
  // The node was pressed and then moved far enough to drag, yet neither the up nor any drag event
  // reaches it once it is gone.
  Release({40, 0});
  EXPECT_THAT(Take(), ElementsAre("card down"));
}

TEST_F(PointerTest, ASecondFingerCountsOnlyWithMultiTouch) {
  Show(R"(<Node name="card" size="100"><Image/></Node>)");
  At("card").Add<TapSpy>(heard);
  Press({500, 0}, 1);
  Press({0, 0}, 2);
  Release({0, 0}, 2);
  EXPECT_THAT(Take(), ElementsAre("card down", "card up", "card click"));
  // The first finger is still down, and the reported position stays with it although the second
  // finger tapped elsewhere.
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition(), kMiddle + Vec2(500, 0));
  Input::SetMultiTouch(false);
  Press({0, 0}, 2);
  Release({0, 0}, 2);
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(PointerTest, HitsFollowOrderMasksGroupsAndCutOuts) {
  // Raised comes first, yet its sort order puts it above the floor. The mask's inset of 40 on the
  // right leaves -50 to 10 visible, so x = 0 hits the masked node and x = 20 the floor. The group
  // that blocks no input and the node scaled to zero are passed over. The dim layer lets a tap
  // through its hole of 50 but stops one at x = 99.
  Show(R"(<Node name="raised" x="-400" size="100"><Canvas sortOrder="1"/><Image/></Node>
          <Node name="floor" anchor="stretch"><Image/></Node>
          <Node size="100"><Mask insets="0 0 40 0"/><Node name="masked" size="300"><Image/></Node></Node>
          <Node x="400"><CanvasGroup blocksInput="false"/><Node size="100"><Image/></Node></Node>
          <Node scale="0" size="100"><Image/></Node>
          <Node name="dim" y="400" size="400 100"><DimLayer cutOut="#hole"/><Node name="hole" size="50"/></Node>)");
  EXPECT_THAT(
      (Heard{HitAt({-400, 0}), HitAt({0, 0}), HitAt({20, 0}), HitAt({400, 0}), HitAt({0, 400}), HitAt({99, 400})}),
      ElementsAre("raised", "masked", "floor", "floor", "floor", "dim"));
}

TEST_F(PointerTest, TheWorldIsTappedOnlyWhereTheInterfaceLeavesItFree) {
  Show(R"(<Node x="250" size="100"><Image/></Node>)");
  Build(R"(<Node name="leaf" x="2"><Collider radius="1"/></Node>)").Add<TapSpy>(heard);
  // Shares the leaf's place but has no handler, and must not keep the tap from the leaf.
  Build(R"(<Node name="bullet" x="2"><Collider radius="1"/></Node>)");
  // The image covers this point and takes the tap, so the leaf hears only the next one.
  Tap({250, 0});
  Tap({150, 0});
  EXPECT_THAT(Take(), ElementsAre("leaf down", "leaf up", "leaf click"));
}

TEST_F(PointerTest, AButtonShrinksKeepsAPressAtItsEdgeAndCanBeDisabled) {
  Show(R"(<Node name="go" size="100" scale="2"><Button/><Text text="&lt;color=red>Go"/></Node>)");
  const auto button = At("go").Get<Button>();
  button->onClick.Connect(button, [&] { heard.emplace_back("click"); });
  EXPECT_THAT(Tappables(), ElementsAre(testing::Field(&Sighting::text, "Go")));
  // At scale 2 the button reaches 100 from its centre. Pressed, it shrinks to 1.88 and reaches
  // only 94, so the pointer at 99 is then outside it. The press must still count, or a tap near
  // the edge would be lost.
  Press({99, 0});
  Run(0.1);
  EXPECT_FLOAT_EQ(At("go").Scale().x, 1.88f);
  Release({99, 0});
  Run(0.1);
  EXPECT_EQ(At("go").Scale().x, 2);
  button->SetInteractable(false);
  Tap({0, 0});
  EXPECT_THAT(Take(), ElementsAre("click"));
  EXPECT_THAT(Tappables(), IsEmpty());
}

TEST_F(PointerTest, AGroupKeepsOneToggleOn) {
  Show(R"(<Node name="group"><ToggleGroup/></Node>
          <Node name="a" size="100"><Toggle group="#group" isOn="true" onMark="#tick"/><Node name="tick"/></Node>
          <Node name="b" size="100" x="200"><Toggle group="#group"/></Node>)");
  for (const char* name : {"a", "b"}) {
    // Captures by value, since the loop's name is gone by the time the toggle changes.
    At(name).Get<Toggle>()->onValueChanged.Connect(
        canvas, [=, this](bool on) { heard.push_back(fmt::format("{} {}", name, on)); });
  }
  Tap({200, 0});
  // The second tap turns b off and leaves the group with none on, so turning a on afterwards
  // switches nothing else off.
  Tap({200, 0});
  EXPECT_FALSE(At("a/tick").IsActive());
  At("a").Get<Toggle>()->SetIsOn(true);
  EXPECT_THAT(Take(), ElementsAre("a false", "b true", "b false", "a true"));
}

TEST_F(PointerTest, AFieldEditsByCharacterWhileItHasTheFocus) {
  Show(R"(<Node name="field" size="600 80"><InputField label="#label" placeholder="#hint" characterLimit="16"/>
            <Node name="label" anchor="stretch"><Text/></Node><Node name="hint"><Text text="Name"/></Node></Node>)");
  const auto field = At("field").Get<InputField>();
  field->onEndEdit.Connect(field, [&](const std::string& text) { heard.push_back(text); });
  // Nothing has the focus yet, so this text is lost.
  Feed(TextInput{"lost"});
  Tap({0, 0});
  // The line break is dropped and leaves three characters. Left then puts the caret before the o,
  // and Backspace removes the whole ñ although it takes two bytes.
  Feed(TextInput{"añ\no"});
  Feed(KeyInput::Left);
  Feed(KeyInput::Backspace);
  // Two characters are in the field and the tag adds 11, so the limit of 16 leaves room for only
  // 123.
  Feed(TextInput{"<color=red>123456"});
  Tap({0, 300});
  // The tap outside ended the edit, so this key changes nothing.
  Feed(KeyInput::Backspace);
  EXPECT_THAT(Take(), ElementsAre("a<color=red>123o"));
  // The markup is shown as typed, and the hint is no longer visible.
  EXPECT_THAT(VisibleTexts(), ElementsAre(testing::Field(&Sighting::text, field->GetText())));
}

}  // namespace
}  // namespace qm
