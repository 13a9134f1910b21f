// Plays every level unattended, with lineups at its stated power and at half of it, and matches of the arena with a
// player who taps nothing and one who collects brains and throws, and reports how they fare.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "app/command_line.h"
#include "engine/base/log.h"
#include "engine/base/temporary_folder.h"
#include "tools/driver/balance.h"

namespace qm {
namespace {

using driver::MatchOutcome;
using driver::MatchTrial;
using driver::Outcome;
using driver::Trial;

/// The chapters' lengths.
constexpr std::array kLevels{50, 50, 50, 100};
/// A clear majority.
constexpr double kUsually = 0.7;

// The command line writes straight into these fields, so the values here are the defaults of a run
// without flags.
struct Options {
  int seeds = 3;
  int jobs = 3;
  double longestSeconds = 900;
  bool each = false;
  /// Those of the lineup's power, as shares of the level's; the first is the level's own, the second half of it.
  std::vector<double> shares{1.0, 0.5};
  /// Only these levels, such as "2-30"; all when empty.
  std::vector<std::string> levels;
  /// Matches of each arena mode for each kind of player; none plays the arena.
  int matches = 18;
  /// The seed of each mode's first match; the rest follow it.
  int firstMatch = 1;
  /// "lanes" or "arena" plays only that; both when empty.
  std::string only;
};

/// The arena modes that a prepared profile can enter, each with the profile that does: who has a lineup and tickets
/// there.
struct ArenaEntry {
  std::string_view profile;
  std::string_view mode;
};
// Each entry adds two rows to the report and twice `matches` to the work: two entries with 18
// matches make 72. The report tallies by mode alone, so two profiles in one mode would be counted
// together.
constexpr std::array<ArenaEntry, 2> kArenaEntries{{{"veteran", "pvp_free"}, {"veteran", "pvp_rare"}}};

std::vector<Trial> Trials(const Options& options) {
  // The first trial names no share of power. It is there whatever the options select, and `Report`
  // relies on finding it at index 0. With the defaults, 250 levels at 2 shares and 3 seeds follow
  // it, 1501 trials in all.
  std::vector<Trial> trials{{.chapter = 1, .level = 1}};
  for (int chapter = 1; chapter <= std::ssize(kLevels); ++chapter) {
    for (int level = 1; level <= kLevels[chapter - 1]; ++level) {
      // Compared as text, so a level must be written just like "2-30"; a name that is no level,
      // such as "5-1", selects nothing.
      if (!options.levels.empty() && std::ranges::count(options.levels, fmt::format("{}-{}", chapter, level)) == 0) {
        continue;
      }
      for (const double share : options.shares) {
        for (int seed = 1; seed <= options.seeds; ++seed) {
          trials.push_back({chapter, level, share, static_cast<std::uint64_t>(seed)});
        }
      }
    }
  }
  return trials;
}

/// Plays the trials in forked workers, each of whom takes every `jobs`-th, and gives each trial's line of `play` in
/// the trials' order.
std::vector<std::string> PlayInWorkers(size_t trials, int jobs, const std::function<std::string(size_t)>& play) {
  // A forked worker cannot write into the parent's memory, so each hands its lines back through a
  // file of its own.
  const TemporaryFolder folder;
  const auto fileOf = [&](int worker) { return folder.Path() / fmt::format("{}.txt", worker); };
  std::vector<pid_t> children;
  for (int worker = 0; worker < jobs; ++worker) {
    std::fflush(nullptr);  // or each worker would print again what is not yet written
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a worker");
    // The parent goes on to the next worker; only the child gets past this block.
    if (child > 0) {
      children.push_back(child);
      continue;
    }
    int status = 0;
    // An exception must not leave the child, or it would unwind into the caller's code and carry
    // on there as a second parent.
    try {
      std::ofstream out(fileOf(worker));
      // With 3 jobs and 10 trials, worker 1 plays 1, 4 and 7. The index leads the line, so that
      // the parent can put it in its place; a worker beyond the number of trials leaves an empty
      // file.
      for (size_t i = worker; i < trials; i += jobs) out << i << ' ' << play(i) << '\n' << std::flush;
    } catch (const std::exception& error) {
      fmt::print(stderr, "quillmoor-balance: {}\n", error.what());
      status = 1;
    }
    // `_exit` does not flush the C streams, so that is done first. It also skips the destructors,
    // among them that of `folder`, which still belongs to the parent and the other workers.
    std::fflush(nullptr);
    _exit(status);
  }
  bool failed = false;
  // Waits for all the children even after one has failed, so that none is still writing. One ended
  // by a signal counts as failed too.
  for (const pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    failed |= !WIFEXITED(status) || WEXITSTATUS(status) != 0;
  }
  // One failed worker discards the whole run, as a report with gaps would give wrong rates.
  if (failed) throw std::runtime_error("a worker failed");

  std::vector<std::string> lines(trials);
  for (int worker = 0; worker < jobs; ++worker) {
    std::ifstream in(fileOf(worker));
    size_t index = 0;
    // The line "4 1 1 63.2 500 480" puts "1 1 63.2 500 480" into `lines[4]`, so the order of the
    // files does not matter. An index out of range throws.
    while (in >> index && std::getline(in >> std::ws, lines.at(index))) {
    }
  }
  return lines;
}

/// One line a battle: whether it ended and was won, its seconds and both powers.
std::vector<Outcome> PlayAll(const std::vector<Trial>& trials, const Options& options) {
  // The outcome crosses from the worker as text, so these fields must keep the order in which they
  // are read below. `{:d}` writes a bool as 0 or 1, the form that `>>` expects, and the seconds
  // are rounded to a tenth on the way.
  const std::vector<std::string> lines = PlayInWorkers(trials.size(), options.jobs, [&](size_t i) {
    const Outcome outcome = driver::PlayTrial(trials[i], options.longestSeconds);
    return fmt::format("{:d} {:d} {:.1f} {} {}", outcome.ended, outcome.won, outcome.seconds, outcome.levelPower,
                       outcome.lineupPower);
  });
  std::vector<Outcome> outcomes(trials.size());
  for (size_t i = 0; i < trials.size(); ++i) {
    Outcome& outcome = outcomes[i];
    std::istringstream(lines[i]) >> outcome.ended >> outcome.won >> outcome.seconds >> outcome.levelPower >>
        outcome.lineupPower;
  }
  return outcomes;
}

struct Tally {
  int played = 0;
  int won = 0;
  int ended = 0;
  // A share of all battles played, ended or not; 0 when there were none, which avoids dividing by
  // zero.
  double Rate() const { return played == 0 ? 0 : static_cast<double>(won) / played; }
};

std::string Percent(const Tally& tally) { return fmt::format("{:3.0f}% of {}", 100 * tally.Rate(), tally.played); }

/// At the level's power a lineup should usually win, and at half of it usually lose.
bool IsOff(double share, const Tally& tally) {
  // The exact comparison works because 1 and 0.5 have exact binary values. With three seeds the
  // limits are strict: two wins are 67% and too few at full power, and one win is 33% and too many
  // at half. Any other share is never off.
  if (share == 1.0) return tally.Rate() < kUsually;
  if (share == 0.5) return tally.Rate() > 1 - kUsually;
  return false;
}

// Needs the outcomes in the order of the trials, with the starting lineup's battle in front. It
// sums up the rest in one pass and then prints the tables and lists from the tallies.
void Report(const std::vector<Trial>& trials, const std::vector<Outcome>& outcomes, const Options& options) {
  const Outcome& first = outcomes.front();
  fmt::print("The starting lineup ({} power) on 1-1 ({} power): {} in {:.0f} s\n", first.lineupPower, first.levelPower,
             !first.ended ? "did not end"
             : first.won  ? "won"
                          : "lost",
             first.seconds);

  std::map<std::tuple<int, int, double>, Tally> levels;
  std::map<std::pair<int, double>, Tally> chapters;
  std::map<double, Tally> all;
  std::vector<std::string> unended;
  double longest = 0;
  // Starts at 1, as the first trial has no share to dereference and is reported above.
  for (size_t i = 1; i < trials.size(); ++i) {
    const Trial& trial = trials[i];
    const Outcome& outcome = outcomes[i];
    const double share = *trial.powerShare;
    // A battle counts three times: for its level, its chapter and the total, each at its share.
    for (Tally* tally :
         {&levels[{trial.chapter, trial.level, share}], &chapters[{trial.chapter, share}], &all[share]}) {
      ++tally->played;
      tally->won += outcome.won;
      tally->ended += outcome.ended;
    }
    if (!outcome.ended) {
      unended.push_back(fmt::format("{}-{} at {:.0f}% seed {}", trial.chapter, trial.level, 100 * share, trial.seed));
    }
    longest = std::max(longest, outcome.seconds);
  }

  // Prints one line with a cell for each share, in the order of the options. The caller's
  // `tallyAt` decides whether a level, a chapter or the total is shown.
  const auto row = [&](const std::string& name, const auto& tallyAt) {
    std::string line = fmt::format("{:<8}", name);
    for (const double share : options.shares) line += fmt::format(" {:>14}", Percent(tallyAt(share)));
    fmt::print("{}\n", line);
  };
  std::string heading = fmt::format("\n{:<8}", "wins");
  // 13 places and the percent sign make up the 14 of a cell below, which keeps the columns
  // aligned.
  for (const double share : options.shares) heading += fmt::format(" {:>13.0f}%", 100 * share);
  fmt::print("{}  of the level's power\n", heading);
  if (options.each) {
    for (const auto& [key, tally] : levels) {
      const auto& [chapter, level, share] = key;
      // `levels` has an entry for each share of a level, so picking those of the first share gives
      // one row a level. The other shares are then looked up, and they exist, as `Trials` plays
      // each level at all of them.
      if (share != options.shares.front()) continue;
      row(fmt::format("{}-{}", chapter, level), [&](double other) { return levels[{chapter, level, other}]; });
    }
  }
  for (int chapter = 1; chapter <= std::ssize(kLevels); ++chapter) {
    // Leaves out chapters that `--levels` has excluded, which would otherwise show up as 0% of 0.
    if (chapters.contains({chapter, options.shares.front()})) {
      row(fmt::format("ch. {}", chapter), [&](double share) { return chapters[{chapter, share}]; });
    }
  }
  row("all", [&](double share) { return all[share]; });

  std::map<double, std::vector<std::string>> off;
  for (const auto& [key, tally] : levels) {
    const auto& [chapter, level, share] = key;
    if (IsOff(share, tally)) off[share].push_back(fmt::format("{}-{}", chapter, level));
  }
  // A share without an entry gives an empty list here, so a count of 0 can also mean that no
  // battle was played at that share.
  fmt::print("\nLevels won less than {:.0f}% at power: {}  {}\n", 100 * kUsually, off[1.0].size(),
             fmt::join(off[1.0], " "));
  fmt::print("Levels won more than {:.0f}% at half power: {}  {}\n", 100 * (1 - kUsually), off[0.5].size(),
             fmt::join(off[0.5], " "));
  // Neither this list nor the longest battle includes the starting lineup's, which has its own
  // line at the top.
  fmt::print("Battles that did not end within {:.0f} s: {}\n", options.longestSeconds, unended.size());
  for (const std::string& line : unended) fmt::print("  {}\n", line);
  fmt::print("The longest battle took {:.0f} s\n", longest);
}

std::vector<MatchTrial> MatchTrials(const Options& options) {
  std::vector<MatchTrial> trials;
  for (const ArenaEntry& entry : kArenaEntries) {
    for (const bool active : {false, true}) {
      // Both kinds of player get the same seeds, so their rows can be compared. A first match of
      // 10 with 18 matches gives the seeds 10 to 27.
      for (int seed = options.firstMatch; seed < options.firstMatch + options.matches; ++seed) {
        trials.push_back(
            {std::string(entry.profile), std::string(entry.mode), active, static_cast<std::uint64_t>(seed)});
      }
    }
  }
  return trials;
}

/// One line a match: whether it ended, was won and was tied, its seconds, and each side's count of plants and their
/// health.
std::vector<MatchOutcome> PlayMatches(const std::vector<MatchTrial>& trials, const Options& options) {
  // The sides vary in length, so each is preceded by its count: "3 80 55 100 2 40 12" at the end
  // is three own plants and two of the rival. A side without plants is just a 0.
  const std::vector<std::string> lines = PlayInWorkers(trials.size(), options.jobs, [&](size_t i) {
    const MatchOutcome outcome = driver::PlayMatch(trials[i], options.longestSeconds);
    return fmt::format("{:d} {:d} {:d} {:.1f} {} {} {} {}", outcome.ended, outcome.won, outcome.tied, outcome.seconds,
                       outcome.own.size(), fmt::join(outcome.own, " "), outcome.rival.size(),
                       fmt::join(outcome.rival, " "));
  });
  std::vector<MatchOutcome> outcomes(trials.size());
  for (size_t i = 0; i < trials.size(); ++i) {
    MatchOutcome& outcome = outcomes[i];
    std::istringstream in(lines[i]);
    in >> outcome.ended >> outcome.won >> outcome.tied >> outcome.seconds;
    // Same order as written above: own, then rival. The count must be read before the vector can
    // be sized for its values.
    for (std::vector<float>* side : {&outcome.own, &outcome.rival}) {
      size_t plants = 0;
      in >> plants;
      side->resize(plants);
      for (float& health : *side) in >> health;
    }
  }
  return outcomes;
}

// Takes a copy because it sorts. An even count gives the mean of the middle two, so 20, 40, 60 and
// 90 give 50; no values give 0.
double Median(std::vector<float> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  const size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

/// By mode and player: wins, losses, the matches that the tie decided, and the median plant of each side at the end.
void ReportMatches(const std::vector<MatchTrial>& trials, const std::vector<MatchOutcome>& outcomes) {
  // Unlike the tally of the levels, this one keeps losses apart from matches that did not end, and
  // pools the plants of all its matches for one median.
  struct Tally {
    int won = 0, lost = 0, tied = 0, unended = 0;
    std::vector<float> own, rival;
    double longest = 0;
  };
  std::map<std::pair<std::string, bool>, Tally> tallies;
  for (size_t i = 0; i < trials.size(); ++i) {
    const MatchOutcome& outcome = outcomes[i];
    Tally& tally = tallies[{trials[i].mode, trials[i].active}];
    // An unfinished match is merely counted: it is neither won nor lost, and its plants and
    // seconds stay out of the figures.
    if (!outcome.ended) {
      ++tally.unended;
      continue;
    }
    ++(outcome.won ? tally.won : tally.lost);
    // Comes on top of the win or loss, not in place of it: 10 wins, 8 losses and 3 tied are 18
    // matches, not 21.
    tally.tied += outcome.tied;
    std::ranges::copy(outcome.own, std::back_inserter(tally.own));
    std::ranges::copy(outcome.rival, std::back_inserter(tally.rival));
    tally.longest = std::max(tally.longest, outcome.seconds);
  }

  fmt::print("\n{:<11} {:<8} {:>5} {:>7} {:>5} {:>6} {:>6}  of the arena's matches, and the median plant at the end\n",
             "arena", "player", "wins", "losses", "tied", "own", "rival");
  for (const ArenaEntry& entry : kArenaEntries) {
    for (const bool active : {false, true}) {
      const Tally& tally = tallies[{std::string(entry.mode), active}];
      // The rate is taken over finished matches alone, so 10 wins and 8 losses give 56% however
      // many did not end. The medians are printed without scaling, so health is expected as a
      // percentage already.
      const int played = tally.won + tally.lost;
      fmt::print("{:<11} {:<8} {:>5} {:>7} {:>5} {:>5.0f}% {:>5.0f}%   won {:.0f}%{}\n", entry.mode,
                 active ? "active" : "passive", tally.won, tally.lost, tally.tied, Median(tally.own),
                 Median(tally.rival), played == 0 ? 0.0 : 100.0 * tally.won / played,
                 tally.unended == 0 ? "" : fmt::format(", {} did not end", tally.unended));
    }
  }
}

}  // namespace
}  // namespace qm

int main(int argc, char** argv) {
  using namespace qm;
  Options options;
  CLI::App commandLine(
      "Plays every level unattended, at its stated power and at half, and the arena's modes with a passive and an "
      "active player, and reports how they fare.",
      "quillmoor-balance");
  commandLine.add_option("--seeds", options.seeds, "Battles of each level at each power")->check(CLI::PositiveNumber);
  // Must be positive, since 0 jobs would start no worker and leave all lines empty.
  commandLine.add_option("--jobs", options.jobs, "Battles at once")->check(CLI::PositiveNumber);
  commandLine.add_option("--longest", options.longestSeconds, "Seconds of play after which a battle has not ended");
  // "1,0.8,0.5" gives three shares, and their order becomes the order of the columns.
  commandLine.add_option("--shares", options.shares, "The lineup's powers, as shares of the level's")->delimiter(',');
  commandLine.add_option("--levels", options.levels, "Only these levels, such as 2-30")->delimiter(',');
  commandLine.add_flag("--each", options.each, "Print the wins of each level at each share");
  commandLine.add_option("--matches", options.matches, "Arena matches of each mode for each kind of player")
      ->check(CLI::NonNegativeNumber);
  commandLine.add_option("--first-match", options.firstMatch, "The seed of each arena mode's first match")
      ->check(CLI::PositiveNumber);
  commandLine.add_option("--only", options.only, "Plays only the lane battle or only the arena")
      ->check(CLI::IsMember({"lanes", "arena"}));

  // The options are read inside the lambda, not before, because up to this call they hold only
  // their defaults.
  return RunProgram(commandLine, argc, argv, [&] {
    // Set before any fork, so that the workers inherit it.
    Log::SetThreshold(LogLevel::Error);
    // An empty `only` passes this test and the one below, so both parts run. The lanes finish and
    // report before the arena starts.
    if (options.only != "arena") {
      const std::vector<Trial> trials = Trials(options);
      Report(trials, PlayAll(trials, options), options);
    }
    if (options.only != "lanes" && options.matches > 0) {
      const std::vector<MatchTrial> matches = MatchTrials(options);
      ReportMatches(matches, PlayMatches(matches, options));
    }
  });
}
