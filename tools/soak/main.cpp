/*
 * Command line of the soak test, with one subcommand each to play seeds at random, to replay a
 * script and to kill the game during purchases. Parsing fills a shared Options and then runs the
 * chosen subcommand's callback, so the work happens inside the parse call. Failures travel as
 * exceptions: Play collects findings seed by seed and fails at the end, while those of the other
 * two go straight to main, which prints them and returns a failure code.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>

#include "platform/desktop/Folders.hpp"
#include "soak/Finding.hpp"
#include "soak/KillTrial.hpp"
#include "soak/RandomPlayer.hpp"

namespace orvalin::soak {
namespace {

// Shared by all subcommands. The values here are also the defaults that the help shows.
struct Options {
    std::string Folder = std::filesystem::temp_directory_path() / "orvalin-soak";
    int Seed = 1;
    int Seeds = 1;
    std::int64_t Frames = 100'000;
    bool NeedsEveryPopup = false;
    std::string Script;
    int Kills = 1000;
};

void Say(const std::string& line) {
    fmt::print("{}\n", line);
    // Flushed at once, so that the seed and its script are known even if the game crashes right
    // after.
    std::fflush(stdout);
}

void Report(std::string_view what, const Coverage::Counts& counts) {
    // The counts also hold what exists but was not reached, hence the subtraction: 40 entries with
    // 3 missed read "Reached 37 of 40".
    const std::vector<std::string> missed = Coverage::Missed(counts);
    Say(fmt::format("Reached {} of {} {}{}{}", counts.size() - missed.size(), counts.size(), what,
                    missed.empty() ? "" : ", but not ", fmt::join(missed, ", ")));
}

/// Gives the number of frames. The folder of a seed that fails, or crashes, is left behind.
std::int64_t PlaySeed(const Options& options, int seed, Coverage& coverage) {
    const std::string folder = fmt::format("{}/seed-{}", options.Folder, seed);
    Say(fmt::format("Seed {}: playing, and writing {}/script.txt", seed, folder));
    RandomPlayer player(seed, folder, coverage);
    player.Play(options.Frames);
    const ScriptedGame& game = player.Game();
    if (game.FirstCensus()) {
        Say(fmt::format("Seed {}: the last run went from {} to {}", seed, game.FirstCensus()->Text(),
                        game.LastCensus().Text()));
    }
    // Reached only if Play did not throw, which is what leaves a failed seed's script in place.
    std::filesystem::remove_all(folder);
    return game.FrameCount();
}

void Play(const Options& options) {
    // One coverage for all seeds, so a popup counts as reached if any seed met it.
    Coverage coverage;
    std::int64_t frames = 0;
    int failures = 0;
    // "--seed 5 --seeds 3" plays 5, 6 and 7.
    for (int seed = options.Seed; seed < options.Seed + options.Seeds; ++seed) {
        try {
            // A seed that throws adds nothing to the frames, so the total covers only the seeds
            // without a finding.
            frames += PlaySeed(options, seed, coverage);
        } catch (const Finding& finding) {
            Say(finding.what());
            ++failures;
        }
    }
    Say(fmt::format("Played {} frames in {} seeds without a finding", frames, options.Seeds - failures));
    Report("popups", coverage.Popups);
    Report("controls", coverage.Controls);
    // Comes after the reports, so that they are printed even when seeds have failed.
    Require(failures == 0, "{} seeds failed", failures);
    Require(!options.NeedsEveryPopup || Coverage::Missed(coverage.Popups).empty(), "some popups were never reached");
}

void Replay(const Options& options) {
    // Read whole, since the script may lie in the folder that the game empties.
    std::vector<std::string> lines;
    std::ifstream script(options.Script);
    for (std::string line; std::getline(script, line);) lines.push_back(line);

    // main has turned the log off; a replay shows warnings and errors next to the lines that cause
    // them.
    Log::SetThreshold(Log::Level::Warning);
    ScriptedGame game(options.Folder + "/replay");
    for (const std::string& line : lines) {
        // Throws at the line that fails, before its state is printed, so the last line shown is
        // the one before it.
        game.Do(line);
        const drive::observe::Outline now = drive::observe::Glance();
        Say(fmt::format("{:28} {} {} x{} {}{}", line, now.Scene, now.World, now.TimeScale,
                        now.IsBlocked ? "blocked " : "", fmt::join(now.Popups, " ")));
    }
}

void Kill(const Options& options) {
    // Works on a separate program, orvalin-drive, which has to lie in the same folder as this one.
    const KillTally tally =
        RunKillTrial(platform::ExecutableFolder() + "/orvalin-drive",
                     fmt::format("{}/kills-{}", options.Folder, options.Seed), options.Kills, options.Seed);
    Say(fmt::format("{} kills, {} inside a write and {} with an open order; {} audits found each of {} purchases once",
                    tally.Kills, tally.InsideAWrite, tally.WithAnOpenOrder, tally.Audits, tally.Purchases));
}

}  // namespace
}  // namespace orvalin::soak

int main(int argc, char** argv) {
    using namespace orvalin::soak;
    // The options and callbacks below refer to this object, so it has to outlive the parsing.
    Options options;
    CLI::App app("Tries to break Orvalin: see docs/soak.md.");
    // Exactly one subcommand is needed. Falling through lets the common options follow it, as in
    // "play --seed 5"; subcommands take this setting over when they are added, so it is made
    // before them.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--folder", options.Folder, "Where to work; failures are left there")->capture_default_str();
    app.add_option("--seed", options.Seed, "The first seed")->capture_default_str();

    CLI::App* play = app.add_subcommand("play", "Play at random")->callback([&] { Play(options); });
    play->add_option("--seeds", options.Seeds, "How many seeds")->capture_default_str();
    play->add_option("--frames", options.Frames, "The least for each seed")->capture_default_str();
    play->add_flag("--every-popup", options.NeedsEveryPopup, "Fail unless each popup was reached");

    CLI::App* replay = app.add_subcommand("replay", "Play a seed's script again")->callback([&] { Replay(options); });
    replay->add_option("script", options.Script)->required()->check(CLI::ExistingFile);

    CLI::App* kills = app.add_subcommand("kills", "Kill the game while it buys")->callback([&] { Kill(options); });
    kills->add_option("--count", options.Kills, "How many times")->capture_default_str();

    orvalin::Log::SetThreshold(orvalin::Log::Level::Off);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "orvalin-soak: {}\n", failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
