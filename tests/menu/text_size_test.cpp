// The menu's screens in windows at 16:9 and 4:3, and the modes' also at 20:9, in both languages: every text that is
// drawn is at least the kit's least size, 24 on a screen 1080 high, shrinks no further than that when it would
// overflow, and lies within the window. A damage number that pops up and fades is a text like any other while it shows.
#include <iomanip>
#include <set>
#include <sstream>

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
    {"crafting room", "tap #leftBar/storage\n wait 1.2\n tap #farmTab\n wait 0.8\n tap #farm/action\n wait 1.2"},
    {"milestones", "tap #missions\n wait 1\n tap #milestones\n wait 0.6"},
};

/// What is wrong with a text, and which text and wrong it is, whatever its size at the moment.
struct Fault {
  std::string key;
  std::string message;
};

/// Each text that is drawn and not masked away entirely: what is too small, may shrink below the least size, or
/// reaches past the window's edge.
std::vector<Fault> Faults(std::string_view where) {
  const float least = kLeastAt1080 * Screen::Size().y / 1080;
  const Rect window{Vec2(-1), Screen::Size() + 1.f};
  std::vector<Fault> faults;
  for (const Shown& shown : DrawOrder()) {
    const auto* text = dynamic_cast<const Text*>(shown.drawable);
    if (!text || text->GetText().empty() || text->Opacity() * shown.context.opacity <= 0) continue;
    const Affine toScreen = shown.LocalToScreen();
    const Rect whole = toScreen.Bounds(text->Bounds());
    const Rect drawn = whole.Intersection(shown.context.clip.value_or(whole));
    // What a screen slid wholly out of the window is hidden.
    if (drawn.Intersection(window).Empty()) continue;
    const float scale = glm::length(toScreen.y) * text->PixelInNode();
    const float height = text->ShownSize() * scale;
    const std::string which = fmt::format("{} \"{}\"", shown.GetNode().Path(), text->GetText());
    const auto add = [&](std::string_view kind, const std::string& how) {
      faults.push_back({fmt::format("{} {}", which, kind), fmt::format("{}: {} {}", where, which, how)});
    };
    // What its own size would have to be at that scale.
    const float needed = std::ceil(least / scale - 0.05f);
    if (height + 0.05f < least) {
      add("small", fmt::format("is {:.1f} pixels high, at a size of {:.1f} where {} is needed", height,
                               text->ShownSize(), needed));
    } else if (text->LeastSize() * scale + 0.05f < least) {
      add("shrinks", fmt::format("may shrink to {:.1f} pixels, at a least size of {:.1f} where {} is needed",
                                 text->LeastSize() * scale, text->LeastSize(), needed));
    }
    if (drawn.Intersection(window) != drawn) add("leaves", "leaves the window");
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
      for (Fault& fault : Faults(where)) faults.push_back(std::move(fault.message));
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

/// A mode played from the home screen of a prepared player. Among its steps, `check NAME` looks at the screenful in
/// each shape of window, and `watch NAME SECONDS` does so again and again while it plays on, for what moves and fades.
struct Tour {
  const char* name;
  const char* profile;
  const char* steps;
};

constexpr Tour kTours[] = {
    {"story battle", "veteran", R"(battle 4 4
                                   wait 3
                                   watch hud 3
                                   tap #skill:4
                                   wait 0.5
                                   drag 800,450 900,480
                                   watch skill 3
                                   tap #pause
                                   wait 0.6
                                   check pause
                                   tap #exit
                                   wait 0.6
                                   check quit
                                   tap #stay
                                   wait-for #winPanel/heading 180
                                   wait 4
                                   check win)"},
    {"defeat", "veteran", R"(tap #story
                             wait 1.5
                             tap #level5/stone
                             wait 1
                             tap #editTeam
                             wait 1
                             tap #tick
                             tap #tick
                             scroll #lineupCard_00 -4
                             wait 0.6
                             tap #tick
                             tap #done
                             wait 0.8
                             tap #play
                             wait 0.8
                             check warning
                             tap #continue
                             wait-scene GamePlay
                             wait-for #losePanel/heading 180
                             wait 4
                             check defeat)"},
    {"arena match", "veteran", R"(arena pvp_free
                                  wait 20
                                  watch match 5
                                  tap #pause
                                  wait 1
                                  check quit
                                  tap #stay
                                  wait-for #home 150
                                  wait 1
                                  check result)"},
    {"farm raids", "raider", R"(tap #farm/action
                                wait-scene Farming
                                wait 2
                                check farm
                                tap #spinButton/open
                                wait 1
                                check wheel
                                tap #spinBtn
                                wait 3.2
                                check reward
                                wait 1
                                hold #spinBtn 1
                                wait-scene FarmLoading 30
                                wait 1.5
                                check neighbours
                                tap #card0/visit
                                wait-scene FarmingSteal
                                wait 1
                                check steal
                                tap #slot0/hidenSteal
                                wait-for #buttons/claim 10
                                wait 1
                                check loot
                                tap #buttons/claim
                                wait 1
                                tap #topBar/back
                                wait-scene FarmLoading 30
                                wait 1
                                tap #card1/visit
                                wait-scene FarmingAttack
                                wait 1
                                check attack
                                tap #slot1/hiddenAtk
                                watch attacked 4)"},
    {"farm market", "farmhand", R"(tap #farm/action
                                   wait-scene Farming
                                   wait 1
                                   tap #shopButton
                                   wait 1
                                   check shop
                                   tap #goldTab
                                   wait 0.6
                                   check "shop for gold"
                                   tap #farmTab
                                   wait 0.4
                                   tap #water_1/buy
                                   wait 0.8
                                   check purchase
                                   tap #confirm
                                   wait 1.2
                                   check bought
                                   tap #claim
                                   wait 1.5
                                   tap #buyWater/open
                                   wait 0.8
                                   tap #count
                                   type "40"
                                   wait 0.4
                                   check exchange
                                   tap #close
                                   wait 0.6
                                   tap #getGems/open
                                   wait 0.8
                                   check "gem exchange"
                                   tap #close
                                   wait 0.6
                                   tap #close
                                   wait 0.6
                                   tap #poolButton
                                   wait 1
                                   check pool
                                   tap #close
                                   wait 0.6
                                   tap #logButton
                                   wait 1
                                   check log)"},
    {"farm beds", "veteran", R"(tap #farm/action
                                wait-scene Farming
                                wait 1
                                tap #board/closed
                                wait 0.6
                                check board
                                tap #open/close
                                tap #slot0/active
                                wait 0.8
                                check selector
                                tap #plant_card_06
                                wait 0.4
                                tap #summary/confirm
                                wait 1.5
                                tap #slot0/farming
                                wait 0.8
                                check items
                                tap #items/cancel
                                wait 0.8
                                check "dig up"
                                tap #close
                                wait 0.6
                                skip 800
                                wait 14
                                watch zombie 2
                                skip 3000
                                wait 3
                                tap #slot0/harvest
                                wait 1.5
                                check harvest)"},
    {"laboratory", "veteran", R"(tap #leftBar/storage
                                 wait-for #orbs/action
                                 wait 0.6
                                 tap #farmTab
                                 wait-for #farm_card_00
                                 wait 0.4
                                 tap #farm/action
                                 wait-for "80%"
                                 wait 0.6
                                 check crafting
                                 tap #gradeD
                                 wait-for "80%"
                                 tap #chest/craft
                                 wait 0.9
                                 wait-for #buttons/claim 3
                                 wait 0.6
                                 check crafted
                                 tap #buttons/claim
                                 wait-gone #buttons/claim
                                 wait 0.4
                                 tap #boxTab
                                 wait-for "75%"
                                 wait 0.6
                                 check boxes
                                 tap #back
                                 wait-for #farmTab
                                 wait 0.4
                                 tap #farm_card_02
                                 wait-for #row/hatch
                                 tap #row/hatch
                                 wait 1.2
                                 check hatching
                                 tap #actions/hatch
                                 wait 1.4
                                 wait-for #pet_reward/claim 5
                                 wait 0.6
                                 check hatched)"},
};

void PrintTo(const Tour& tour, std::ostream* out) { *out << tour.name; }

constexpr const char* kWindows[] = {"1280 720", "1560 720", "960 720"};

class ModeTextSizeTest : public ShellTest, public testing::WithParamInterface<std::tuple<Tour, const char*>> {
 protected:
  /// What each shape of window shows now, once it has settled. A fault counts when it lasts a moment, so that a text
  /// that pops in or out is judged at its full size and not in the middle of its pop.
  void Look(std::string_view name, std::set<std::string>& faults) {
    for (const char* window : kWindows) {
      Play(fmt::format("window {}\n wait 0.3", window));
      const std::string where = fmt::format("{} at {}", name, window);
      std::set<std::string> seen;
      for (const Fault& fault : Faults(where)) seen.insert(fault.key);
      Play(fmt::format("wait {}", kMoment));
      for (Fault& fault : Faults(where)) {
        if (seen.contains(fault.key)) faults.insert(std::move(fault.message));
      }
    }
  }

  /// Longer than a pop, shorter than a damage number's stay.
  static constexpr double kMoment = 0.3;
};

TEST_P(ModeTextSizeTest, EveryScreenfulKeepsItsTextsReadableAndInTheWindow) {
  const auto& [tour, language] = GetParam();
  LogIn(tour.profile);
  LanguageManager::Instance()->ReloadLanguage(language);
  OpenMenu();
  Play("wait 1");
  std::set<std::string> faults;
  std::string steps;
  std::istringstream lines{tour.steps};
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words{line};
    std::string step, name;
    words >> step >> std::quoted(name);
    if (step != "check" && step != "watch") {
      steps.append(line).append("\n");
      continue;
    }
    Play(std::exchange(steps, ""));
    double seconds = 0;
    words >> seconds;
    for (double watched = 0; watched <= seconds; watched += 0.5) Look(fmt::format("{} {}", tour.name, name), faults);
  }
  Play(steps);
  EXPECT_THAT(faults, testing::IsEmpty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Tours, ModeTextSizeTest,
                         testing::Combine(testing::ValuesIn(kTours), testing::Values("en", "es")),
                         [](const auto& info) {
                           std::string name =
                               fmt::format("{}_{}", std::get<0>(info.param).name, std::get<1>(info.param));
                           std::ranges::replace(name, ' ', '_');
                           return name;
                         });

using NewsTicker = ShellTest;

/// Some ten words at once, on a screen 1080 high, whatever its width.
TEST_F(NewsTicker, KeepsAReadableWidthAtEveryShape) {
  LogIn();
  OpenMenu();
  for (const char* window : {"1280 720", "1560 720", "960 720"}) {
    SCOPED_TRACE(window);
    Play(fmt::format("window {}\n wait 0.5\n expect #storyMode/ticker/news", window));
    const Rect view = ScreenRect(Menu().GetNode().FindChild("storyMode/content/ticker/strip/view"));
    EXPECT_GE(view.Width() * 1080 / Screen::Size().y, 900);
  }
}

}  // namespace
}  // namespace qm
