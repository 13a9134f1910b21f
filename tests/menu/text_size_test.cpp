// The menu's screens in windows at 16:9 and 4:3, and the modes' also at 20:9, in both languages: every text that is
// drawn is at least the kit's least size, 24 on a screen 1080 high, shrinks no further than that when it would
// overflow, and lies within the window and its own box, clear of the texts and buttons beside it; and no button lies
// across a popup's edge. A damage number that pops up and fades is a text like any other while it shows.
#include <iomanip>
#include <set>
#include <sstream>

#include "data/game_client_database.h"
#include "data/language_manager.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dim_layer.h"
#include "engine/ui/image.h"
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

/// How far, on a screen 1080 high, a line may reach past its box or into its neighbour before it is seen.
constexpr float kSlackAt1080 = 4;
/// How near, on a screen 1080 high, a text may come to a button beside it before the two touch to the eye.
constexpr float kTouchAt1080 = 6;

/// What a drawable shows of its node, in the window's pixels.
struct Seen {
  const Shown* shown;
  /// Its node's rectangle; for a text, the box that its lines are laid out in.
  Rect box;
  /// What is drawn: a text's lines, within any mask.
  Rect drawn;
  /// The scene, the canvas and the screen or popup that it belongs to, which are looked at apart.
  std::string_view layer;
};

/// The first three parts of the node's path: "Menu/Overlay/evolve_pet".
std::string_view LayerOf(const std::string& path) {
  size_t end = 0;
  for (int part = 0; part < 3 && end != std::string::npos; ++part) end = path.find('/', end + 1);
  return std::string_view(path).substr(0, end);
}

/// Whether the two reach into each other by more than the slack along both sides.
bool Overlap(const Rect& a, const Rect& b, float slack) {
  const Rect both = a.Intersection(b);
  return both.Width() > slack && both.Height() > slack;
}

/// Whether `inner` reaches past `outer` by more than the slack on some side.
bool ReachesPast(const Rect& inner, const Rect& outer, float slack) {
  return inner.min.x < outer.min.x - slack || inner.min.y < outer.min.y - slack || inner.max.x > outer.max.x + slack ||
         inner.max.y > outer.max.y + slack;
}

bool Earlier(const Seen& a, const Seen& b) { return a.shown < b.shown; }

/// Whether a picture drawn after `over` and before `until`, or after it to the end, and not part of it, hides the whole
/// of the area.
bool Covered(const std::vector<Seen>& pictures, const Rect& area, const Seen& over, const Shown* until) {
  return std::ranges::any_of(pictures, [&](const Seen& picture) {
    return picture.shown > over.shown && (!until || picture.shown < until) &&
           !over.shown->GetNode().IsWithin(picture.shown->GetNode()) && !ReachesPast(area, picture.drawn, 0);
  });
}

/// Each text that is drawn and not masked away entirely: what is too small, may shrink below the least size, or
/// reaches past the window's edge; a line that runs past its box, a text in view that lies under another, and a
/// wrapped one that touches a button; and a button with a label that lies across the edge of a popup's panel. With
/// `inBoxes` also a text whose lines stand taller than its box.
std::vector<Fault> Faults(std::string_view where, bool inBoxes = false) {
  const float least = kLeastAt1080 * Screen::Size().y / 1080;
  const float scaleTo1080 = Screen::Size().y / 1080;
  const float slack = kSlackAt1080 * scaleTo1080;
  const Rect window{Vec2(-1), Screen::Size() + 1.f};
  const std::vector<Shown> order = DrawOrder();
  std::vector<std::string> paths;
  paths.reserve(order.size());
  for (const Shown& shown : order) paths.push_back(shown.GetNode().Path());

  std::vector<Seen> texts, pictures, dims, buttons, panels;
  for (size_t i = 0; i < order.size(); ++i) {
    const Shown& shown = order[i];
    if (shown.context.opacity <= 0) continue;
    const Affine toScreen = shown.LocalToScreen();
    const Node& node = shown.GetNode();
    const Rect box = toScreen.Bounds(node.LocalRect());
    const auto within = [&](const Rect& rect) { return rect.Intersection(shown.context.clip.value_or(rect)); };
    const std::string_view layer = LayerOf(paths[i]);
    if (const auto* text = dynamic_cast<const Text*>(shown.drawable)) {
      if (text->GetText().empty() || text->Opacity() <= 0) continue;
      const Rect drawn = within(toScreen.Bounds(text->Bounds()));
      if (!drawn.Empty()) texts.push_back({&shown, box, drawn, layer});
      continue;
    }
    if (dynamic_cast<const DimLayer*>(shown.drawable) && !within(box).Empty()) {
      dims.push_back({&shown, box, within(box), layer});
      continue;
    }
    const auto* image = dynamic_cast<const Image*>(shown.drawable);
    if (!image || image->Opacity() <= 0 || within(box).Empty()) continue;
    const Seen seen{&shown, box, within(box), layer};
    pictures.push_back(seen);
    if (image->GetPicture() && image->GetPicture().Id() == "ui/panel") panels.push_back(seen);
    if (node.Get<Button>() && node.GetInChildren<Text>()) buttons.push_back(seen);
  }

  std::vector<Fault> faults;
  for (const Seen& seen : texts) {
    const auto* text = static_cast<const Text*>(seen.shown->drawable);
    const Affine toScreen = seen.shown->LocalToScreen();
    const Rect drawn = seen.drawn;
    // What a screen slid wholly out of the window is hidden.
    if (drawn.Intersection(window).Empty()) continue;
    const float scale = glm::length(toScreen.y) * text->PixelInNode();
    const float height = text->ShownSize() * scale;
    const std::string which = fmt::format("{} \"{}\"", seen.shown->GetNode().Path(), text->GetText());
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
    const Rect lines = toScreen.Bounds(text->Bounds());
    if (seen.box.Width() > 0 && (lines.min.x < seen.box.min.x - slack || lines.max.x > seen.box.max.x + slack)) {
      add("runs past", fmt::format("runs {:.0f} pixels past its box",
                                   std::max(seen.box.min.x - lines.min.x, lines.max.x - seen.box.max.x)));
    }
    const Node& node = seen.shown->GetNode();
    // A last line pushed out below its box. One line may stand taller than its box, as its glyphs do.
    if (inBoxes) {
      const Rect local = node.LocalRect(), laid = text->Bounds();
      constexpr float kSlack = 2, kOneLine = 1.5f;
      if (local.Height() > 0 && laid.Height() > local.Height() + kSlack &&
          laid.Height() > kOneLine * text->ShownSize()) {
        add("cut", fmt::format("needs {:.0f} high where its box is {:.0f}", laid.Height(), local.Height()));
      }
    }
    const auto later = [&](const Seen& other) {
      return other.shown > seen.shown && !node.IsWithin(other.shown->GetNode());
    };
    // What a later screen or popup covers whole is hidden, and what lies under a popup's dim is only its background.
    if (Covered(pictures, drawn, seen, nullptr) || Covered(dims, drawn, seen, nullptr)) continue;
    // Another text over a good part of its letters, as a counter over a long title.
    const float letters = height / 3;
    for (const Seen& other : texts) {
      if (later(other) && other.layer == seen.layer && Overlap(drawn, other.drawn, letters)) {
        add("under " + other.shown->GetNode().Path(), "lies under " + other.shown->GetNode().Path());
      }
    }
    // A wrapped text that comes nearer a button that it is not part of than its letters' ink reaches.
    if (lines.Height() < 1.6f * height) continue;
    const Rect reach{drawn.min - Vec2(kTouchAt1080 * scaleTo1080), drawn.max + Vec2(kTouchAt1080 * scaleTo1080)};
    for (const Seen& button : buttons) {
      if (button.layer == seen.layer && !node.IsWithin(button.shown->GetNode()) && Overlap(reach, button.drawn, 0) &&
          !Covered(pictures, reach.Intersection(button.drawn), std::min(seen, button, Earlier),
                   std::max(seen, button, Earlier).shown)) {
        add("touches " + button.shown->GetNode().Path(), "touches the button " + button.shown->GetNode().Path());
      }
    }
  }
  // The way out of a popup lies on its panel or below it, not across its edge.
  for (const Seen& button : buttons) {
    for (const Seen& panel : panels) {
      if (panel.layer != button.layer || panel.shown > button.shown || !panel.shown->context.overlay) continue;
      if (Overlap(button.drawn, panel.drawn, slack) && ReachesPast(button.drawn, panel.drawn, slack)) {
        const std::string which = button.shown->GetNode().Path();
        faults.push_back(
            {fmt::format("{} across {}", which, panel.shown->GetNode().Path()),
             fmt::format("{}: the button {} lies across the edge of {}", where, which, panel.shown->GetNode().Path())});
      }
    }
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
  /// Its texts also fit their boxes whole.
  bool whole = false;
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
                                watch attacked 4)",
     true},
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
                                   check log)",
     true},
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
                                check harvest)",
     true},
    {"farm lesson", "farmer", R"(tap #farm/action
                                 wait-scene FarmingTutorial
                                 wait 3
                                 check bed
                                 tap #selectSlot/button
                                 wait 3
                                 check plant
                                 tap #selectPlant/button
                                 wait 3
                                 check "plant button"
                                 tap #plantButton/button
                                 wait 3
                                 check growing
                                 tap #growing/dim
                                 wait 6
                                 check zombie)",
     true},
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
    {"storage", "veteran", R"(tap #leftBar/storage
                              wait-for #orbs/action
                              wait 0.6
                              tap #chestsTab
                              wait-for #chest_card_01
                              tap #chest_card_01
                              tap #chests/action
                              wait-for #next
                              tap #next
                              wait-for #claim
                              wait 0.6
                              check "chest's plant"
                              tap #claim
                              wait-gone #claim
                              tap #petsTab
                              wait-for #pets/action
                              tap #pet_cell_05
                              tap #pets/evolve
                              wait-for "6/40"
                              wait 0.4
                              check "pet evolution"
                              tap #cost/evolve
                              wait-for #result/ok 5
                              wait 0.4
                              check "evolved pet")"},
    {"fusion", "veteran", R"(tap #leftBar/laboratory
                             wait 1
                             tap #fusion/enter
                             wait 1
                             tap #listWell/select:2
                             tap #listWell/select:3
                             tap #listWell/select:4
                             wait 0.5
                             check plants
                             tap #fuse
                             wait-for #ok 5
                             tap #ok
                             wait 0.6
                             check "fused plant"
                             tap #continue
                             wait-for #rewardPanel/claim
                             tap #rewardPanel/claim
                             wait 1
                             tap #petsTab
                             wait 1
                             tap #listWell/select:3
                             tap #listWell/select:4
                             tap #listWell/select:5
                             wait 0.5
                             tap #fuse
                             wait-for #ok 5
                             tap #ok
                             wait 0.6
                             check "fused pet")"},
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
      for (const Fault& fault : Faults(where, whole)) seen.insert(fault.key);
      Play(fmt::format("wait {}", kMoment));
      for (Fault& fault : Faults(where, whole)) {
        if (seen.contains(fault.key)) faults.insert(std::move(fault.message));
      }
    }
  }

  /// Longer than a pop, shorter than a damage number's stay.
  static constexpr double kMoment = 0.3;
  bool whole = false;
};

TEST_P(ModeTextSizeTest, EveryScreenfulKeepsItsTextsReadableAndInTheWindow) {
  const auto& [tour, language] = GetParam();
  LogIn(tour.profile);
  whole = tour.whole;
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
