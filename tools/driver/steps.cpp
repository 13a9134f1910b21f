/*
 * Holds the steps that a script can use and runs one of them per call. `RunStep` finds the row of
 * `kSteps` by the first word, checks the number of words against the row's usage, sees to the
 * launch and calls the row's function with the remaining words. Those functions drive the session,
 * the input, the local server or the platform, and report a step that does not hold by throwing,
 * mostly through `Check`.
 */
#include "tools/driver/steps.h"

#include <fstream>
#include <stdexcept>

#include "core/constants_data.h"
#include "engine/base/text.h"
#include "engine/scene/scenes.h"
#include "engine/serial/markup_codec.h"
#include "engine/ui/input.h"
#include "tools/driver/battle.h"
#include "tools/driver/books.h"
#include "tools/driver/gestures.h"
#include "tools/driver/targets.h"
#include "tools/driver/way_out.h"

namespace qm::driver {
namespace {

using Arguments = std::span<const Word>;

/// One kind of line in a script.
struct Step {
  // `BeforeLaunch` steps are refused once the game is launched, and `Running` steps launch it if
  // need be. `Anytime` steps leave that to their function, so `scene` can choose the scene that
  // the game is launched with.
  enum class When { BeforeLaunch, Anytime, Running };

  /// Its name and arguments, such as "wait-for TARGET [SECONDS]"; those in brackets can be left out.
  std::string_view usage;
  /// A step that needs the game running launches it.
  When when;
  // A plain function pointer, so a lambda in the table cannot capture. The arguments come without
  // the step's name: `a[0]` is the first word after it.
  void (*run)(Session&, Arguments);
};

using enum Step::When;

constexpr double kLongWaitSeconds = 60;
/// Long enough to wait out a battle that cannot be paused.
constexpr double kWayOutSeconds = 300;
/// Long enough for the figures of the top bar to count up to their new balance.
constexpr double kBooksSeconds = 10;
constexpr char kTrackingTokenKey[] = "Orla_Token";

void Check(bool holds, std::string_view failure) {
  // The text goes in as an argument, not as the format, so braces in it do no harm.
  if (!holds) throw StepFailure("{}", failure);
}

// For steps whose optional seconds follow one required argument.
double WaitLimit(Arguments words) { return words.size() > 1 ? words[1].Number() : kLongWaitSeconds; }

localserver::LocalServer& Server(Session& session) {
  // `Game` makes the app when there is none but does not launch it, so steps that must come before
  // the launch can use the server too.
  Check(session.Game().Server(), "this needs the local server");
  return *session.Game().Server();
}

void SetPreference(Session& session, Arguments words) {
  // Called only for its effect: it makes the app before its platform is used.
  session.Game();
  Preferences& preferences = Platform().preferences;
  const std::string& key = words[0].text;
  const Word& value = words[1];
  if (key == ConstantsData::TOKEN_LOGIN || key == kTrackingTokenKey) return preferences.SetSealed(key, value.text);
  // How the value is written decides its type: `10` is stored as an int, `0.5` as a float and
  // `"10"`, in quotes, as a string. Whole numbers are tried first, as they would also pass for
  // floats. The two sealed keys above take any text as it is.
  if (!value.quoted && ParseInt(value.text)) return preferences.SetInt(key, value.Integer());
  if (!value.quoted && ParseFloat(value.text)) return preferences.SetFloat(key, value.Number());
  preferences.SetString(key, value.text);
}

void UseProfile(Session& session, Arguments words) {
  localserver::LocalServer& server = Server(session);
  Preferences& preferences = Platform().preferences;
  // What the server returns for the profile becomes the sealed login token. The server id is read
  // at this moment, 1 if none is stored, so a `pref` that sets it must come earlier in the script.
  preferences.SetSealed(ConstantsData::TOKEN_LOGIN,
                        server.WriteProfile(words[0].text, preferences.GetInt(ConstantsData::SERVER_ID, 1)));
}

/// As a player who has chosen the language on this device before any account was opened.
void SpeakLanguage(Session& session, Arguments words) {
  Server(session).OpenAccountsIn(words[0].text);
  Platform().preferences.SetString(ConstantsData::LANGUAGE_KEY, words[0].text);
}

/// The local server's next rolls of a kind come out as the script needs, whatever the seed.
void FixRolls(Session& session, Arguments words) {
  const int times = words.size() > 2 ? words[2].Integer() : 1;
  Check(times > 0, "the times must be at least one");
  try {
    for (int i = 0; i < times; ++i) Server(session).FixNextRoll(words[0].text, words[1].text);
  } catch (const std::invalid_argument& error) {
    throw StepFailure("{}", error.what());
  }
}

void OpenScene(Session& session, Arguments words) {
  // Launching straight into the scene spares the run the usual first one. Otherwise the scene is
  // loaded alone, and frames run until that is done, with no limit of seconds.
  if (!session.Launched()) return session.Launch(words[0].text);
  const SceneOperation load = Scenes::LoadAlone(words[0].text);
  while (!load.Done()) session.Frame();
}

void OpenBattle(Session& session, Arguments words) {
  StartLevel(session, words[0].Integer(), words[1].Integer());
  EnterBattle(session);
}

/// A scene has arrived when the loading screen no longer lies over it.
void WaitForScene(Session& session, Arguments words) {
  const std::string& name = words[0].text;
  const auto arrived = [&] {
    const std::vector<std::string> loaded = Scenes::Loaded();
    // The loading scene is excepted from its own rule; otherwise waiting for it could never
    // succeed.
    return std::ranges::count(loaded, name) > 0 &&
           (name == ConstantsData::LOADING_SCENE || std::ranges::count(loaded, ConstantsData::LOADING_SCENE) == 0);
  };
  Check(session.WaitUntil(arrived, WaitLimit(words)), "the scene did not come");
}

void WaitFor(Session& session, Arguments words) {
  Check(session.WaitUntil([&] { return IsShown(words[0]); }, WaitLimit(words)), "it did not appear");
}

void WaitGone(Session& session, Arguments words) {
  // Holds at once if the target is not on the screen yet. To see something come and go, a script
  // needs `wait-for` before this.
  Check(session.WaitUntil([&] { return !IsShown(words[0]); }, WaitLimit(words)), "it did not go");
}

void Type(Session& session, std::string text) {
  Input::Feed(TextInput{std::move(text)});
  session.Frame();
}

void TypeCode(Session& session, Arguments words) {
  std::string code;
  // Reads up to the first white space. If there is no such file, `code` stays empty and the check
  // below reports it.
  std::ifstream(Server(session).OutboxFolder() / (words[0].text + ".txt")) >> code;
  Check(!code.empty(), "no code was sent to that address");
  Type(session, code);
}

void PressKey(Session& session, Arguments words) {
  KeyInput key{};
  ReadField({.text = words[0].text}, key);
  // The presses are fed together and then share one frame: `key NAME 3` feeds three keys and runs
  // the game once. With 0 times no key is fed, but the frame still runs.
  for (int times = words.size() > 1 ? words[1].Integer() : 1; times > 0; --times) Input::Feed(key);
  session.Frame();
}

void SetFocus(Session& session, Arguments words) {
  session.Game().SetFocused(words[0].Switch());
  session.Frame();
}

void ExpectSent(Session& session, Arguments words) {
  // Counts from the start of the session, across restarts, and includes requests below the path.
  // Without a number one request is enough; with one the count must be exact, so 0 states that
  // nothing was sent.
  const int sent = static_cast<int>(session.Network().SentTo(words[0].text).size());
  Check(words.size() > 1 ? sent == words[1].Integer() : sent > 0, fmt::format("it was requested {} times", sent));
}

// The usage text is more than help: its first word is the step's name, and its word count sets how
// many arguments `RunStep` lets through. A function may therefore index its required arguments
// unchecked, but must test for each one in brackets. Those have to come last, since arguments are
// told apart by position alone. After `restart` the game is no longer launched, so steps that must
// come before the launch are allowed again.
const Step kSteps[] = {
    {"pref KEY VALUE", BeforeLaunch, SetPreference},
    {"profile NAME", BeforeLaunch, UseProfile},
    {"language CODE", BeforeLaunch, SpeakLanguage},
    {"window WIDTH HEIGHT", Anytime,
     [](Session& s, Arguments a) { s.SetWindowSize({a[0].Integer(), a[1].Integer()}); }},
    {"frame-rate N", Anytime, [](Session& s, Arguments a) { s.SetFrameRate(a[0].Integer()); }},
    {"services", BeforeLaunch, [](Session& s, Arguments) { s.LaunchServices(); }},
    {"scene NAME", Anytime, OpenScene},
    {"battle CHAPTER LEVEL", Anytime, OpenBattle},
    {"arena MODE", Anytime, [](Session& s, Arguments a) { StartMatch(s, a[0].text); }},
    {"find-match MODE", Running, [](Session& s, Arguments a) { FindMatch(s, a[0].text); }},
    {"restart", Running, [](Session& s, Arguments) { s.Quit(); }},

    {"wait SECONDS", Running, [](Session& s, Arguments a) { s.Wait(a[0].Number()); }},
    {"skip SECONDS", Anytime, [](Session& s, Arguments a) { s.Skip(a[0].Number()); }},
    {"wait-scene NAME [SECONDS]", Running, WaitForScene},
    {"wait-for TARGET [SECONDS]", Running, WaitFor},
    {"wait-gone TARGET [SECONDS]", Running, WaitGone},
    {"expect TARGET", Running, [](Session&, Arguments a) { Check(IsShown(a[0]), "it is not shown"); }},
    {"expect-not TARGET", Running, [](Session&, Arguments a) { Check(!IsShown(a[0]), "it is shown"); }},
    {"expect-sent PATH [TIMES]", Running, ExpectSent},

    {"tap TARGET", Running, [](Session& s, Arguments a) { Tap(s, a[0]); }},
    {"hold TARGET SECONDS", Running, [](Session& s, Arguments a) { Hold(s, a[0], a[1].Number()); }},
    {"drag TARGET TARGET", Running, [](Session& s, Arguments a) { Drag(s, a[0], a[1]); }},
    {"scroll TARGET NOTCHES", Running, [](Session& s, Arguments a) { Scroll(s, a[0], a[1].Number()); }},
    {"type TEXT", Running, [](Session& s, Arguments a) { Type(s, a[0].text); }},
    {"type-code ADDRESS", Running, TypeCode},
    {"key NAME [TIMES]", Running, PressKey},
    {"drop FILE", Running, [](Session&, Arguments a) { Platform().qrScanner.LookAt(a[0].text); }},
    {"monkey N", Running, [](Session& s, Arguments a) { Monkey(s, a[0].Integer()); }},
    {"leave [SECONDS]", Running, [](Session& s, Arguments a) { Leave(s, a.empty() ? kWayOutSeconds : a[0].Number()); }},

    {"expect-books [SECONDS]", Running,
     [](Session& s, Arguments a) { ExpectBooksBalanced(s, a.empty() ? kBooksSeconds : a[0].Number()); }},

    {"shot FILE", Running, [](Session& s, Arguments a) { s.Shoot(a[0].text); }},
    {"list", Running, [](Session&, Arguments) { fmt::print("{}", DescribeScreen()); }},

    {"network on|off", Anytime, [](Session& s, Arguments a) { s.SetOnline(a[0].Switch()); }},
    {"focus on|off", Running, SetFocus},
    {"adverts on|off", Running, [](Session&, Arguments a) { Platform().adverts.SetAvailable(a[0].Switch()); }},
    {"fault PATH KIND", Anytime, [](Session& s, Arguments a) { s.Network().AddFault(a[0].text, a[1].text); }},
    {"roll KIND OUTCOME [TIMES]", Anytime, FixRolls},
};

}  // namespace

void RunStep(Session& session, std::span<const Word> words) {
  // Needs at least one word; `PlayLine` skips lines that have none.
  const auto step = std::ranges::find(kSteps, words[0].text, [](const Step& it) { return Words(it.usage).front(); });
  if (step == std::end(kSteps)) throw StepFailure("there is no step {}", words[0].text);

  // Both counts include the step's name. "wait-for TARGET [SECONDS]" has 3 words and one bracket,
  // so 2 or 3 words are accepted. A choice such as "on|off" has no space and counts as one.
  const size_t most = Words(step->usage).size(), least = most - std::ranges::count(step->usage, '[');
  if (words.size() < least || words.size() > most) throw StepFailure("write: {}", step->usage);
  if (step->when == BeforeLaunch && session.Launched()) throw StepFailure("this must come before the launch");
  // Comes after the checks, so that a misspelled step or a wrong number of words fails without
  // starting the game.
  if (step->when == Running && !session.Launched()) session.Launch();
  step->run(session, words.subspan(1));
}

}  // namespace qm::driver
