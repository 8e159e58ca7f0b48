/*
 * Runs the bot from the command line: it plays stages or endless games, plots earlier results or
 * rewrites stage texts. `main` fills one `Options`, from which `Run` picks a single mode. The
 * playing and tuning modes give `RunJobs` a job per index, and it passes them on with the thread
 * count. Results go to standard output while progress and errors go to standard error, so the
 * results can be redirected alone. The exit code is a failure for an exception and also when a
 * proof does not hold.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "bot/Parallel.hpp"
#include "bot/Plot.hpp"
#include "bot/StageList.hpp"
#include "bot/Tuner.hpp"
#include "content/common/ContentFiles.hpp"
#include "content/maps/MapSet.hpp"
#include "content/maps/MapWriter.hpp"
#include "content/tables/BrickTable.hpp"

namespace {

using namespace orvalin;
using namespace orvalin::bot;

struct Options {
    Setup TheSetup{.Resources = ORVALIN_RESOURCES};
    std::filesystem::path Assets = ORVALIN_ASSETS;
    std::string Stages;
    int Plays = 32;
    // `hardware_concurrency` may return 0 when the number is unknown, so at least one thread is
    // kept.
    int Threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    bool IsRandom = false;
    bool IsGroupB = false;
    bool Tunes = false;
    bool IsEndless = false;
    std::vector<std::string> PlotFiles;
};

/// Prints each job's line, if it has one, under a progress line that a terminal shows in place.
void RunJobs(const Options& options, std::size_t count, const std::function<std::string(int index)>& job) {
    // Standard error is tested, not standard output, because the progress line goes there.
    const bool isTerminal = isatty(STDERR_FILENO) != 0;
    RunInOrder(static_cast<int>(count), options.Threads, job, [&](int index, const std::string& line) {
        // Returns to the start of the line and erases it, or the job's line would be printed onto
        // the old progress text.
        if (isTerminal) fmt::print(stderr, "\r\033[K");
        if (!line.empty()) fmt::print("{}\n", line);
        // Standard output may be buffered; flushing it here keeps the job's line ahead of the
        // progress line that follows.
        std::fflush(stdout);
        const bool isLast = index + 1 == static_cast<int>(count);
        fmt::print(stderr, "{} of {} played{}", index + 1, count, isTerminal && !isLast ? "" : "\n");
    });
}

bool ProveStages(const Options& options) {
    const std::vector<Stage> stages = LoadStages(options.TheSetup.Resources, options.IsGroupB);
    const std::vector<int> numbers = ParseStageList(options.Stages, static_cast<int>(stages.size()));
    // Atomic because jobs may run on several threads at once. The other variables that a job
    // changes are its own.
    std::atomic<int> unproved = 0;
    RunJobs(options, numbers.size(), [&](int index) {
        // Stage numbers start at 1 and the vector at 0: stage 40 is element 39.
        const Stage& stage = stages[numbers[index] - 1];
        Trial trial = RunTrial(stage, options.TheSetup, options.Plays);
        // This comes before the description because it may add games to the trial. The random
        // player is not held to three stars, so with `--random` the count stays 0 and the proof
        // succeeds.
        if (!options.IsRandom && !PlayForThreeStars(trial, stage, options.TheSetup)) ++unproved;
        return DescribeStage(stage, trial);
    });
    if (unproved > 0) fmt::print(stderr, "three stars were not reached on {} of the stages\n", unproved.load());
    return unproved == 0;
}

// Reads the maps from the assets, not from the packaged resources, and writes each tuned text over
// the file it came from.
void TuneStages(const Options& options) {
    const content::MapSet maps = content::LoadMapSet(options.Assets / "stages");
    const data::BlockDataCollection bricks = content::ReadBricks(options.Assets / "tables" / "bricks.toml");
    std::vector<int> numbers = ParseStageList(options.Stages, static_cast<int>(maps.Stages.size()));
    // Group B is keyed from 0 and need not hold every stage. Numbers without an entry are dropped
    // here, as `at` below would throw for them.
    if (options.IsGroupB) std::erase_if(numbers, [&](int number) { return !maps.GroupB.contains(number - 1); });
    RunJobs(options, numbers.size(), [&](int index) {
        const int number = numbers[index];
        const content::Map& drawn = options.IsGroupB ? maps.GroupB.at(number - 1) : maps.Stages[number - 1];
        const TunedStage tuned = TuneStage(drawn, number, bricks, options.TheSetup, options.Plays);
        // Written within the job, so stages finished before a later failure stay rewritten.
        content::WriteText(drawn.File, FormatMap(tuned.Text));
        return DescribeStage(tuned.Playable, tuned.Proof);
    });
}

// The results are sized before the jobs start, so each game fills its own element and no lock is
// needed.
bool ProveEndless(const Options& options) {
    Trial trial{std::vector<GameResult>(options.Plays)};
    RunJobs(options, trial.Games.size(), [&](int play) {
        trial.Games[play] = PlayEndless(options.TheSetup, play);
        // An empty line makes `RunJobs` show progress only; the games are described together at
        // the end.
        return std::string();
    });
    fmt::print("{}\n", DescribeEndless(trial));
    // A single game that reaches the turn limit makes the whole run fail.
    return std::ranges::all_of(trial.Games, [](const GameResult& game) { return game.Turns < kMostEndlessTurns; });
}

bool Run(const Options& options) {
    if (options.IsEndless) return ProveEndless(options);
    // The parser accepts exactly two files for `--plot`, so a list that is not empty has both
    // elements.
    if (!options.PlotFiles.empty()) {
        fmt::print("{}",
                   PlotDifficulty(content::ReadText(options.PlotFiles[0]), content::ReadText(options.PlotFiles[1])));
        return true;
    }
    if (!options.Tunes) return ProveStages(options);
    TuneStages(options);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Plays Orvalin's board without a window, by aiming alone, and prints a line of JSON for each stage.");
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("orvalin-bot: {}\n", error.what()); });

    CLI::Option_group* task = app.add_option_group("What to do");
    // Exactly one of the three tasks must be given, which lets `Run` test them one after another.
    task->require_option(1);
    CLI::Option* stages = task->add_option("--stages", options.Stages, "Play these stages, such as 1-500 or 3,40-45");
    task->add_flag("--endless", options.IsEndless, "Play endless games");
    task->add_option("--plot", options.PlotFiles, "Print an SVG plot from two files of results: careful, then random")
        ->expected(2);

    app.add_option("--seed", options.TheSetup.Seed, "The same seed plays the same games")->capture_default_str();
    app.add_option("--plays", options.Plays, "Games of each stage; more follow until one earns three stars")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    app.add_option("--threads", options.Threads, "By default one for each core")->check(CLI::Range(1, 1024));
    CLI::Option* random = app.add_flag("--random", options.IsRandom, "Shoot anywhere instead of aiming");
    // Needing `--stages` also rules out `--endless` and `--plot`, since only one task is allowed.
    app.add_flag("--group-b", options.IsGroupB, "Play the stages of group B")->needs(stages);
    app.add_flag("--tune", options.Tunes, "Rewrite the stages' texts with tuned hit points, balls and star scores")
        ->needs(stages)
        ->excludes(random);
    app.add_option("--resources", options.TheSetup.Resources, "The packaged resources to play")
        ->check(CLI::ExistingDirectory);
    app.add_option("--assets", options.Assets, "The assets to tune")->check(CLI::ExistingDirectory);
    // This macro returns from `main` itself after a parse error or `--help`, so the code below
    // sees only checked options.
    CLI11_PARSE(app, argc, argv);
    if (options.IsRandom) options.TheSetup.ThePlayer = Player::Random;

    try {
        return Run(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "orvalin-bot: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
