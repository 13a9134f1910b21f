/*
 * Checks that event icons on the map follow the event lists and their running times, that the
 * guide's arrows stop at its ends, and where a carousel places its cells. The icon test edits the
 * lists in place and switches the icons' host off and on to have them looked at again.
 */
#include "cards/event_icons.h"
#include "menu/events/event_information_panel_controller.h"
#include "menu/events/game_event_manager.h"
#include "tests/menu/shell_test.h"

namespace qm {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Optional;

using EventsTest = ShellTest;

// Gives an event that began an hour ago and ends after the given time, both by the server's clock
// and written as text like the server's own dates.
template <class Event>
std::shared_ptr<Event> Running(TimeSpan left) {
  auto event = std::make_shared<Event>();
  event->startTime = FormatDateTime(ServerNow() - 1h);
  event->endTime = FormatDateTime(ServerNow() + left);
  return event;
}

TEST_F(EventsTest, AnIconShowsOnlyWhileItsEventIsListedAndRuns) {
  LogIn();
  auto& events = *Data().pveEventData;
  events.bossdrop = {Running<BossDropEventData>(1h), Running<BossDropEventData>(1h)};
  events.specialmonster = {Running<SpecialMonsterEventData>(1h)};
  OpenMenu();
  Play("tap #story\n wait 0.5");
  Node& host = GameEventManager::Instance()->SpecialMonsterEvent()->GetNode();
  const auto icons = host.GetAllInChildren<EventIcon>();
  ASSERT_EQ(icons.size(), 3);
  EXPECT_TRUE(icons[2]->Get<SpecialMonsterEventIconController>());
  const auto shown = [&] { return std::array{icons[0]->IsActive(), icons[1]->IsActive(), icons[2]->IsActive()}; };
  const auto reappear = [&] {
    host.SetActive(false);
    host.SetActive(true);
  };
  EXPECT_THAT(shown(), ElementsAre(true, true, true));

  // With one entry left the second icon has to go, and a start time that cannot be read hides the
  // third. The clock leaves out whole days: 26 hours are a day and two hours, so it begins with
  // "02".
  events.bossdrop = {Running<BossDropEventData>(26h + 3min + 5500ms)};
  events.specialmonster[0]->startTime = "soon";
  reappear();
  EXPECT_THAT(shown(), ElementsAre(true, false, false));
  Play("expect \"02:03:04\"\n wait 1.1\n expect \"02:03:03\"");

  events.specialmonster = {Running<SpecialMonsterEventData>(2s)};
  events.specialmonster[0]->description = "Giants ahead";
  reappear();
  // The event ends during the wait, and the icon has to vanish without the host being switched
  // again.
  Play(R"(tap #special_monster_event_icon
          expect "Giants ahead"
          wait 3)");
  EXPECT_THAT(shown(), ElementsAre(true, false, false));
}

TEST_F(EventsTest, TheGuidesArrowsStopAtBothEnds) {
  LogIn();
  OpenMenu();
  Play("tap #events\n tap #previous");
  const auto guide = FindFirst<EventInformationPanelController>();
  // Six steps from the first entry would run past the last one, index 4, if the arrow did not stop
  // there.
  for (int i = 0; i < 6; ++i) guide->OnScrollRight();
  EXPECT_EQ(guide->SelectedIndex(), 4);
  Play("tap #previous\n wait 0.5");
  EXPECT_EQ(guide->SelectedIndex(), 3);
  Play(R"(tap "Boss drops")");
  EXPECT_EQ(guide->SelectedIndex(), 4);
}

TEST(CarouselLayoutTest, PlacesTheCellsThatAreInView) {
  const auto at = [](float place) { return Optional(FloatNear(place, 1e-5f)); };
  // Cells lie 0.2 apart around the selected one at 0.5. Index 3 would come to 1.1, which is out of
  // view; in a loop it is two steps to the left instead, at 0.5 - 0.4 = 0.1.
  EXPECT_THAT(CarouselLayout{}.Places(5, 0), ElementsAre(at(0.5f), at(0.7f), at(0.9f), std::nullopt, std::nullopt));
  EXPECT_THAT(CarouselLayout{.loop = true}.Places(5, 0), ElementsAre(at(0.5f), at(0.7f), at(0.9f), at(0.1f), at(0.3f)));
}

}  // namespace
}  // namespace qm
