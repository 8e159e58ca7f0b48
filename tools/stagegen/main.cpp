/*
 * Runs the stage generator from the command line, with one subcommand each for numbered stages,
 * endless blocks and contact sheets. The options fill local variables in main, and the callbacks,
 * which run inside app.parse, read them by reference and do the work. Errors from loading,
 * generating or writing therefore reach the handlers around the parse.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "content/common/ContentFiles.hpp"
#include "content/maps/MapSet.hpp"
#include "content/maps/MapWriter.hpp"
#include "stagegen/ContactSheet.hpp"
#include "stagegen/EndlessGenerator.hpp"
#include "stagegen/StageGenerator.hpp"

namespace {

using namespace orvalin;
using std::filesystem::path;

constexpr int kHandDrawnStages = 60;
constexpr std::size_t kMapsPerSheet = 72;

void Write(std::span<const content::Map> maps, const path& folder) {
    for (const content::Map& map : maps) content::WriteText(folder / map.File, FormatMap(map));
}

void WriteStages(const path& folder, int keep, int count, std::uint32_t seed) {
    std::vector<content::Map> stages = content::LoadMapSet(folder).Stages;
    // The minimum keeps resize from adding blank maps: with 40 stages on disk and keep at 60, 40
    // are kept. A negative `keep` would become a huge unsigned number here, which the check on the
    // option rules out.
    const std::size_t kept = std::min<std::size_t>(stages.size(), keep);
    stages.resize(kept);
    stagegen::GenerateStages(stages, count, stagegen::ReadPictures(ORVALIN_PICTURES), seed);
    // Only the maps after the kept ones are written, so the files of the kept stages are not
    // touched.
    Write(std::span(stages).subspan(kept), folder / "a");
}

void WriteSheets(const path& folder, const path& output, bool byFamily) {
    content::MapSet maps = content::LoadMapSet(folder);
    // The sort is stable, so stages with equal notes keep their order. The maps of GroupB are
    // added afterwards and stay at the end.
    if (byFamily) std::ranges::stable_sort(maps.Stages, {}, &content::Map::Notes);
    for (const auto& [index, map] : maps.GroupB) maps.Stages.push_back(map);
    // The last sheet takes what is left: 150 maps give sheets of 72, 72 and 6. Without maps, no
    // file is written.
    for (std::size_t first = 0; first < maps.Stages.size(); first += kMapsPerSheet) {
        const auto sheet = std::span(maps.Stages).subspan(first, std::min(kMapsPerSheet, maps.Stages.size() - first));
        content::WriteText(output / fmt::format("sheet{}.svg", first / kMapsPerSheet + 1),
                           stagegen::DrawContactSheet(sheet));
    }
}

}  // namespace

int main(int argc, char** argv) {
    path folder = ORVALIN_ASSETS "/stages";
    std::uint32_t seed = 1;
    int keep = kHandDrawnStages;
    int count = 500;
    path output;
    bool byFamily = false;

    CLI::App app("Generates Orvalin's maps as text. Tune new stages with orvalin-bot --tune.");
    // This has to come before the options, since defaults apply only to those added later. The
    // fallthrough below lets --maps and --seed also follow the subcommand.
    app.option_defaults()->always_capture_default();
    app.require_subcommand(1)->fallthrough();
    app.add_option("--maps", folder, "The folder with a/, b/ and endless/")->check(CLI::ExistingDirectory);
    app.add_option("--seed", seed, "The same seed gives the same maps");

    CLI::App* stages = app.add_subcommand("stages", "Replace the stages after those that are kept");
    stages->add_option("--keep", keep, "How many stages stay as they are")->check(CLI::NonNegativeNumber);
    stages->add_option("--count", count, "The number of the last stage")->check(CLI::PositiveNumber);
    stages->callback([&] { WriteStages(folder, keep, count, seed); });

    app.add_subcommand("endless", "Replace the endless blocks")->callback([&] {
        Write(stagegen::GenerateEndless(seed), folder / "endless");
    });

    CLI::App* sheets = app.add_subcommand("sheets", "Draw contact sheets of all stages");
    sheets->add_option("folder", output, "Where the SVG files go")->required();
    sheets->add_flag("--by-family", byFamily, "Put the stages of a family side by side");
    sheets->callback([&] { WriteSheets(folder, output, byFamily); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // ParseError is itself a std::exception, so it must be caught first. A request for help
        // arrives here too, and app.exit prints the text and returns 0 for it.
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
