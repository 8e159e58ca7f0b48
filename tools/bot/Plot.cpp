/*
 * Turns lines of JSON, one per stage, into a single SVG picture of three panels stacked over the
 * same stage axis. ReadSeries picks one figure from each line into a map sorted by stage, Panel
 * converts stages and values into picture coordinates, and its methods return SVG fragments that
 * PlotDifficulty joins. Later fragments are painted over earlier ones, so the background rectangle
 * has to come first.
 */
#include "bot/Plot.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <sstream>

#include "bot/Pressure.hpp"

namespace orvalin::bot {
namespace {

/// A value for each stage number.
using Series = std::map<int, double>;

constexpr int kLeft = 50;
constexpr int kWidth = 900;
constexpr int kPanelHeight = 160;
constexpr int kPanelPitch = 225;
constexpr int kGridLines = 4;
constexpr int kStagesPerTick = 50;
/// The line through the dots is the mean of this many stages on either side.
constexpr int kSmoothing = 10;

// A stage that occurs twice keeps the value of its last line. A blank line is not valid JSON and
// makes the parser throw.
Series ReadSeries(std::string_view text, const std::function<double(const nlohmann::json& line)>& value) {
    Series series;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json fields = nlohmann::json::parse(line);
        series[fields.at("stage")] = value(fields);
    }
    if (series.empty()) throw std::runtime_error("there are no results to plot");
    return series;
}

Series Smoothed(const Series& series) {
    Series means;
    for (const auto& [stage, value] : series) {
        // Near the first stage the window shrinks on both sides alike, so that the mean is not
        // pulled towards later stages: stage 4 averages stages 1 to 7. At the far end it simply
        // runs out of stages.
        const int reach = std::min(kSmoothing, stage - 1);
        double sum = 0;
        int count = 0;
        // Only stages that have a value are counted, so a gap does not lower the mean. The stage
        // itself is among them, which keeps the count above zero.
        for (auto near = series.lower_bound(stage - reach); near != series.upper_bound(stage + reach);
             ++near, ++count) {
            sum += near->second;
        }
        means[stage] = sum / count;
    }
    return means;
}

struct Panel {
    int Index;
    double Most;
    int LastStage;

    double X(int stage) const { return kLeft + static_cast<double>(kWidth) * stage / LastStage; }
    // In SVG y grows downwards, hence the subtraction from 1: in panel 1 with Most at 100, the
    // value 25 lies at 35 + 225 + 160 * 0.75 = 380.
    double Y(double value) const { return 35 + Index * kPanelPitch + kPanelHeight * (1 - value / Most); }

    std::string Axes(std::string_view title) const {
        std::string svg =
            fmt::format(R"(<text x="{}" y="{}" fill="#F4F7F8" font-size="15">{}</text>)", kLeft, Y(Most) - 12, title);
        for (int line = 0; line <= kGridLines; ++line) {
            const double value = Most * line / kGridLines;
            svg +=
                fmt::format(R"(<path d="M{} {}h{}" stroke="#364047"/><text x="{}" y="{}" text-anchor="end">{}</text>)",
                            kLeft, Y(value), kWidth, kLeft - 8, Y(value) + 4, value);
        }
        for (int stage = kStagesPerTick; stage <= LastStage; stage += kStagesPerTick) {
            svg += fmt::format(R"(<text x="{:.1f}" y="{}" text-anchor="middle">{}</text>)", X(stage), Y(0) + 18, stage);
        }
        return svg + '\n';
    }

    std::string Line(const Series& series, std::string_view color) const {
        std::string points;
        for (const auto& [stage, value] : series) points += fmt::format("{:.1f},{:.1f} ", X(stage), Y(value));
        return fmt::format("<polyline points=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"2\"/>\n", points, color);
    }

    std::string Dots(const Series& series, std::string_view color) const {
        std::string path;
        // A segment of no length shows as a dot because of the round line cap, so one path can
        // hold all the dots.
        for (const auto& [stage, value] : series) path += fmt::format("M{:.1f} {:.1f}h0", X(stage), Y(value));
        return fmt::format(
                   "<path d=\"{}\" stroke=\"{}\" stroke-width=\"3\" stroke-linecap=\"round\" opacity=\".4\"/>\n", path,
                   color) +
               Line(Smoothed(series), color);
    }
};

}  // namespace

std::string PlotDifficulty(std::string_view carefulLines, std::string_view randomLines) {
    const auto winRate = [](const nlohmann::json& line) {
        return 100 * line.at("wins").get<double>() / line.at("plays").get<double>();
    };
    const Series turns =
        ReadSeries(carefulLines, [](const nlohmann::json& line) { return line.at("turns").get<double>(); });
    Series pressure;
    for (const auto& [stage, value] : turns) {
        if (stage >= kFirstTestingStage) pressure[stage] = 100 * PressureOf(stage);
    }

    // The map is sorted and ReadSeries refuses to return an empty one, so the last key exists and
    // is the highest stage. All three panels share it, which keeps a stage at the same x in each.
    const int last = turns.rbegin()->first;
    const Panel top{0, 100, last};
    const Panel middle{1, 100, last};
    const Panel bottom{2, 28, last};
    return fmt::format(
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="sans-serif" font-size="12" fill="#93A1AA">)",
               kWidth + 2 * kLeft, 3 * kPanelPitch + 10) +
           R"(<rect width="100%" height="100%" fill="#1F2427"/>)" +
           top.Axes("Hit points by stage, in % of those at which careful aim wins half its games") +
           top.Line(pressure, "#FFC83D") +
           middle.Axes(
               R"(% of games won with <tspan fill="#35C977">careful</tspan> and with <tspan fill="#E5484D">random</tspan> aim)") +
           middle.Dots(ReadSeries(carefulLines, winRate), "#35C977") +
           middle.Dots(ReadSeries(randomLines, winRate), "#E5484D") + bottom.Axes("Median turns of a win") +
           bottom.Dots(turns, "#3FA9F5") + "</svg>\n";
}

}  // namespace orvalin::bot
