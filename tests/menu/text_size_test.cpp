// The menu's screens in a window at 16:9 and at 4:3, in both languages: every text that is drawn is at least the kit's
// least size, 24 on a screen 1080 high, and lies within the window.
#include "data/game_client_database.h"
#include "data/language_manager.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "tests/menu/shell_test.h"

namespace qm {
namespace {

constexpr float kLeastAt1080 = 24;

struct Screenful {
  const char* name;
  /// From the home screen; `leave` returns there.
  const char* open;
};

constexpr Screenful kScreens[] = {
    {"home", ""},
    {"levels", "tap #story\n wait 1.5"},
    {"level details", "tap #story\n wait 1.5\n tap #level4/stone\n wait 1"},
    {"lineup", "tap #story\n wait 1.5\n tap #level5/stone\n wait 1\n tap #editTeam\n wait 1"},
    {"chapters", "tap #story\n wait 1.5\n tap #worldMap\n wait 1.2"},
    {"plants", "tap #leftBar/plants\n wait 1"},
    {"plant detail", "tap #leftBar/plants\n wait 1\n tap #plant_detail_card_04\n wait 1.2"},
    {"shop", "tap #leftBar/shop\n wait 1.2"},
    {"shop items", "tap #leftBar/shop\n wait 1.2\n tap #itemsTab\n wait 0.8"},
    {"shop chests", "tap #leftBar/shop\n wait 1.2\n tap #chestsTab\n wait 0.8"},
    {"shop tickets", "tap #leftBar/shop\n wait 1.2\n tap #ticketsTab\n wait 0.8"},
    {"energy", "tap #energy/plus\n wait 1"},
    {"settings", "tap #profile\n wait 1"},
    {"mail", "tap #mail\n wait 1"},
    {"missions", "tap #missions\n wait 1"},
    {"wheel", "tap #wheel\n wait 1"},
    {"ladder", "tap #ladder\n wait 1.5"},
    {"calendar", "tap #daily\n wait 1"},
    {"bonus cards", "tap #cards\n wait 1.5"},
    {"arena modes", "tap #arena/action\n wait 0.4\n wait-gone #veil"},
    {"arena lobby", "tap #arena/action\n wait 0.4\n wait-gone #veil\n tap #free/enter\n wait-for #find\n wait 0.6"},
    {"storage", "tap #leftBar/storage\n wait 1.2"},
    {"storage items", "tap #leftBar/storage\n wait 1.2\n tap #itemsTab\n wait 0.8"},
    {"storage crystals", "tap #leftBar/storage\n wait 1.2\n tap #crystalsTab\n wait 0.8"},
    {"storage boxes", "tap #leftBar/storage\n wait 1.2\n tap #boxesTab\n wait 0.8"},
    {"storage chests", "tap #leftBar/storage\n wait 1.2\n tap #chestsTab\n wait 0.8"},
    {"storage farm", "tap #leftBar/storage\n wait 1.2\n tap #farmTab\n wait 0.8"},
    {"storage pets", "tap #leftBar/storage\n wait 1.2\n tap #petsTab\n wait 0.8"},
    {"laboratory", "tap #leftBar/laboratory\n wait 1.2"},
    {"fusion room", "tap #leftBar/laboratory\n wait 1.2\n tap #fusion/enter\n wait 1.2"},
};

/// Each text that is drawn and not masked away entirely: what is too small or reaches past the window's edge.
std::vector<std::string> Faults(std::string_view where) {
  const float least = kLeastAt1080 * Screen::Size().y / 1080;
  const Rect window{Vec2(-1), Screen::Size() + 1.f};
  std::vector<std::string> faults;
  for (const Shown& shown : DrawOrder()) {
    const auto* text = dynamic_cast<const Text*>(shown.drawable);
    if (!text || text->GetText().empty() || text->Opacity() * shown.context.opacity <= 0) continue;
    const Affine toScreen = shown.LocalToScreen();
    const Rect whole = toScreen.Bounds(text->Bounds());
    const Rect drawn = whole.Intersection(shown.context.clip.value_or(whole));
    // What a screen slid wholly out of the window is hidden.
    if (drawn.Intersection(window).Empty()) continue;
    const float height = text->ShownSize() * glm::length(toScreen.y);
    const std::string what = fmt::format("{}: {} \"{}\"", where, shown.GetNode().Path(), text->GetText());
    if (height + 0.05f < least) faults.push_back(fmt::format("{} is {:.1f} pixels high", what, height));
    if (drawn.Intersection(window) != drawn) faults.push_back(fmt::format("{} leaves the window", what));
  }
  return faults;
}

class TextSizeTest : public ShellTest, public testing::WithParamInterface<const char*> {};

TEST_P(TextSizeTest, EveryScreenKeepsItsTextsReadableAndInTheWindow) {
  LogIn();
  // In place of the server's language, which the start data brought.
  LanguageManager::Instance()->ReloadLanguage(GetParam());
  // So that the energy's countdown shows.
  Database().energyData->SetEnergy(10);
  Database().energyData->recuperateEnergyTime = 7200;
  OpenMenu();
  Play(fmt::format("wait 1\n expect #refillTime\n expect \"{}\"",
                   GetParam() == std::string_view("es") ? "Historia" : "Story"));
  std::vector<std::string> faults;
  for (const char* window : {"1280 720", "960 720"}) {
    Play(fmt::format("window {}\n wait 0.5", window));
    for (const Screenful& screen : kScreens) {
      Play(screen.open);
      const std::string where = fmt::format("{} at {}", screen.name, window);
      std::ranges::move(Faults(where), std::back_inserter(faults));
      try {
        Play("leave\n wait 0.6");
      } catch (const std::exception&) {
        faults.push_back(where + ": nothing in the window leads out");
        Play("scene Menu\n wait 1");
      }
    }
  }
  EXPECT_THAT(faults, testing::IsEmpty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Languages, TextSizeTest, testing::Values("en", "es"));

using NewsTicker = ShellTest;

/// Some ten words at once, on a screen 1080 high, whatever its width.
TEST_F(NewsTicker, KeepsAReadableWidthAtEveryShape) {
  LogIn();
  OpenMenu();
  for (const char* window : {"1280 720", "1600 720", "960 720"}) {
    SCOPED_TRACE(window);
    Play(fmt::format("window {}\n wait 0.5\n expect #storyMode/ticker/news", window));
    const Rect view = ScreenRect(Menu().GetNode().FindChild("storyMode/content/ticker/strip/view"));
    EXPECT_GE(view.Width() * 1080 / Screen::Size().y, 900);
  }
}

}  // namespace
}  // namespace qm
