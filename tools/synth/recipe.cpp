/*
 * Reads a sound recipe and the instruments it names from XML and turns them into voices whose
 * notes are timed in seconds. ReadRecipe takes the tempo, bar and loop first, since they fix the
 * timing of every voice. For each voice, Settings merges its attributes with those of its
 * instrument, and Score walks through the notation, following phrases by name. Reading an
 * attribute removes it, so the check for leftovers must come after all the reads. Whatever is
 * wrong ends the reading with an exception from Fail.
 */
#include "recipe.h"

#include <pugixml.hpp>
#include <sstream>

namespace qm::synth {
namespace {

// In beats. Lengths such as 0.333 do not add up exactly: three of them end at 0.999, which still
// counts as 1.
constexpr double kBeatTolerance = 0.01;
// A limit on depth is what ends a phrase that refers to itself, directly or through others.
constexpr int kDeepestPhrase = 8;

template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// The whole text must be a finite number: "1.5x", "inf" and an empty text all fail.
double ParseNumber(const std::string& text) {
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !std::isfinite(number)) Fail("\"{}\" is not a number", text);
  return number;
}

/// What stands before and after the separator; `otherwise` takes the second place when there is no separator.
std::pair<std::string, std::string> Cut(const std::string& text, char separator, const std::string& otherwise) {
  const size_t at = text.find(separator);
  // A separator with nothing after it gives an empty second place, not `otherwise`, so "C4:" fails
  // later as a number.
  return {text.substr(0, at), at == std::string::npos ? otherwise : text.substr(at + 1)};
}

int ParsePitch(const std::string& name) {
  // A letter's place in this string is its number of semitones above C: G is at 7. The '?' fill
  // the places of the black keys, and the isupper test below refuses one as a name.
  const size_t step = std::string_view("C?D?EF?G?A?B").find(name[0]);
  const std::string accidental = name.size() > 2 ? name.substr(1, name.size() - 2) : "";
  // The search must be tested first: an empty name is not found, and so back() is not called on
  // it.
  if (step == std::string_view::npos || !std::isupper(name[0]) || !std::isdigit(name.back()) ||
      (!accidental.empty() && accidental != "#" && accidental != "b")) {
    Fail("\"{}\" is not a note", name);
  }
  // A4 is 12 * 5 + 9 = 69, and Bb3 is 12 * 4 + 11 - 1 = 58. The octave is a single digit.
  return 12 * (name.back() - '0' + 1) + static_cast<int>(step) + (accidental == "#") - (accidental == "b");
}

/// The attributes of an element laid over those of another. Each is taken once, so that a misspelt one is left over.
class Settings {
 public:
  explicit Settings(pugi::xml_node element, pugi::xml_node base = {}) {
    // The base goes first, so that the element's own values overwrite it.
    for (const pugi::xml_node source : {base, element}) {
      for (const pugi::xml_attribute attribute : source.attributes()) values[attribute.name()] = attribute.value();
    }
  }

  std::string Text(const std::string& name, const std::string& otherwise = "") {
    const auto entry = values.extract(name);
    return entry ? entry.mapped() : otherwise;
  }

  double Number(const std::string& name, double otherwise = 0) {
    // An attribute that is present but empty is parsed and fails; it does not fall back to the
    // default.
    return values.contains(name) ? ParseNumber(Text(name)) : otherwise;
  }

  double Positive(const std::string& name, double otherwise) {
    const double number = Number(name, otherwise);
    if (number <= 0) Fail("{} must be above 0", name);
    return number;
  }

  void ExpectNoMore() const {
    if (!values.empty()) Fail("unknown attribute \"{}\"", values.begin()->first);
  }

 private:
  std::map<std::string, std::string> values;
};

/// Turns the notation of one voice into notes.
class Score {
 public:
  Score(pugi::xml_node phrases, double secondsPerBeat, double beatsPerBar, double firstBeat)
      : phrases(phrases), secondsPerBeat(secondsPerBeat), beatsPerBar(beatsPerBar), beat(firstBeat) {}

  // The beat carries on from call to call, so phrases and repeats follow one another without a
  // gap.
  void Write(const std::string& notation, int transpose, int depth = 0) {
    if (depth > kDeepestPhrase) Fail("a phrase holds itself");
    std::istringstream words(notation);
    for (std::string word; words >> word;) {
      if (word == "|") {
        // The remainder is taken to the nearest bar, so falling just short passes too: in bars of
        // 4, beat 7.995 is off by 0.005, and beat 6 by 2. Beats count from the start of the sound,
        // even for a voice that enters later.
        if (std::abs(std::remainder(beat, beatsPerBar)) > kBeatTolerance) Fail("a bar line falls on beat {}", beat);
      } else if (word.starts_with('$')) {
        const auto [name, shift] = Cut(word.substr(1), '^', "0");
        const pugi::xml_node phrase = phrases.find_child_by_attribute("Phrase", "name", name.c_str());
        if (!phrase) Fail("unknown phrase \"{}\"", name);
        // Shifts add up through nested phrases: "$riff^7" in a voice transposed by -12 sounds at
        // -5.
        Write(phrase.child_value(), transpose + static_cast<int>(ParseNumber(shift)), depth + 1);
      } else {
        WriteChord(word, transpose);
      }
    }
  }

  const std::vector<Note>& Notes() const { return notes; }

 private:
  // "C4+E4+G4:2" writes three notes with the same start and then moves on by 2 beats, once for the
  // chord. A rest, "-", writes none but still moves on.
  void WriteChord(const std::string& word, int transpose) {
    const auto [chord, length] = Cut(word, ':', "1");
    const double beats = ParseNumber(length);
    if (beats <= 0) Fail("\"{}\" has no length", word);
    std::istringstream names(chord == "-" ? "" : chord);
    for (std::string name; std::getline(names, name, '+');) {
      notes.push_back({beat * secondsPerBeat, beats * secondsPerBeat, ParsePitch(name) + transpose});
    }
    beat += beats;
  }

  pugi::xml_node phrases;
  double secondsPerBeat;
  double beatsPerBar;
  double beat;
  std::vector<Note> notes;
};

std::vector<Partial> ParsePartials(const std::string& text) {
  std::vector<Partial> partials;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    const auto [level, ratio] = Cut(word, '@', std::to_string(partials.size() + 1));
    partials.push_back({.ratio = ParseNumber(ratio), .level = ParseNumber(level)});
  }
  return partials;
}

// Takes the settings by reference, so that what it reads is gone when the caller checks for
// leftovers.
Instrument ReadInstrument(Settings& settings) {
  return {.partials = ParsePartials(settings.Text("partials")),
          .noise = settings.Number("noise"),
          .attack = settings.Positive("attack", 0.003),
          .decay = settings.Number("decay"),
          .damping = settings.Number("damping"),
          .release = settings.Positive("release", 0.04),
          .slide = settings.Number("slide"),
          .slideTime = settings.Number("slideTime"),
          .vibrato = settings.Number("vibrato"),
          .vibratoRate = settings.Positive("vibratoRate", 5.5),
          .band = settings.Number("band"),
          .bandSlide = settings.Number("bandSlide"),
          .resonance = settings.Positive("resonance", 1)};
}

Settings VoiceSettings(pugi::xml_node voice, pugi::xml_node instruments) {
  const pugi::xml_attribute name = voice.attribute("instrument");
  const pugi::xml_node instrument = instruments.find_child_by_attribute("Instrument", "name", name.value());
  if (name && !instrument) Fail("unknown instrument \"{}\"", name.value());
  Settings settings(voice, instrument);
  // These two have done their work in the lookup and are dropped, or ExpectNoMore would refuse
  // them.
  settings.Text("name");
  settings.Text("instrument");
  return settings;
}

pugi::xml_document Load(const std::filesystem::path& file) {
  pugi::xml_document document;
  if (const pugi::xml_parse_result result = document.load_file(file.c_str()); !result) {
    Fail("{} at byte {} of {}", result.description(), result.offset, file.filename().string());
  }
  return document;
}

}  // namespace

Recipe ReadRecipe(const std::filesystem::path& recipeFile, const std::filesystem::path& instrumentFile) {
  // Nodes only point into their document, so both documents must live until the last voice is
  // read.
  const pugi::xml_document instruments = Load(instrumentFile);
  const pugi::xml_document document = Load(recipeFile);
  const pugi::xml_node root = document.child("Sound");

  Settings sound(root);
  // A tempo of 120 gives 0.5 seconds a beat; a loop of 8 bars of 4 beats then lasts 16 seconds.
  // Without a <Sound> the defaults apply, and the lack of voices is reported at the end.
  const double secondsPerBeat = 60 / sound.Positive("tempo", 60);
  const double beatsPerBar = sound.Positive("bar", 4);
  const double loopBars = sound.Number("loop");
  Recipe recipe{.loopLength = loopBars * beatsPerBar * secondsPerBeat,
                .loudness = sound.Number("loudness", loopBars > 0 ? -22 : -17),
                .reverb = sound.Number("reverb")};
  sound.ExpectNoMore();

  for (const pugi::xml_node element : root.children()) {
    const std::string_view kind = element.name();
    if (kind == "Phrase") continue;
    if (kind != "Voice") Fail("unknown element <{}>", kind);
    Settings settings = VoiceSettings(element, instruments.child("Instruments"));
    const double firstBeat = settings.Number("at");
    if (firstBeat < 0) Fail("a voice starts before the sound");
    Score score(root, secondsPerBeat, beatsPerBar, firstBeat);
    const int transpose = static_cast<int>(settings.Number("transpose"));
    // The count is cut to a whole number: 2.9 plays twice, and 0.5 not at all, which then fails
    // for want of notes.
    for (int left = static_cast<int>(settings.Positive("repeat", 1)); left > 0; --left) {
      score.Write(element.child_value(), transpose);
    }
    if (score.Notes().empty()) Fail("a voice has no notes");
    // Lengths are above 0, so the last note written has the latest start. Only its start is
    // compared; it may end after the loop does.
    if (loopBars > 0 && score.Notes().back().start >= recipe.loopLength) Fail("a voice is longer than the loop");
    recipe.voices.push_back({ReadInstrument(settings), settings.Positive("gain", 1), score.Notes()});
    settings.ExpectNoMore();
  }
  if (recipe.voices.empty()) Fail("no <Sound> with a <Voice>");
  return recipe;
}

}  // namespace qm::synth
