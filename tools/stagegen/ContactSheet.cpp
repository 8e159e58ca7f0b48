/*
 * Lays maps out in lines of up to twelve and returns them as one SVG string. The sheet gives each
 * map a left edge and a floor, the map draws its backdrop, name and cells against that floor, and
 * each cell is drawn at the origin and moved into place by a translate. SVG's y axis points down
 * while rows count upward, so rows are subtracted from the floor. Lengths stay in cells until the
 * viewBox scales them to pixels.
 */
#include "stagegen/ContactSheet.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "content/maps/MapRecords.hpp"

namespace orvalin::stagegen {
namespace {

using content::Cell;
using content::Kind;
using content::Map;

// Lengths are in cells.
constexpr std::size_t kMapsAcross = 12;
constexpr int kPitch = content::kColumns + 1;
constexpr int kLowestShownRow = 3;
constexpr int kCaptionHeight = 2;
constexpr int kPixelsPerCell = 13;
constexpr std::string_view kWeakToStrong[] = {"#12A98C", "#2A8AE0", "#7B5BE8", "#DF4687", "#EC6C28"};

/// Drawn in a square from (0, 0) to (1, 1), which a big brick reaches up and to the right of.
std::string Outline(Kind kind) {
    switch (kind) {
        case Kind::BottomLeft: return "M0 0V.9H.9Z";
        case Kind::BottomRight: return "M.9 0V.9H0Z";
        case Kind::TopLeft: return "M0 .9V0H.9Z";
        case Kind::TopRight: return "M0 0H.9V.9Z";
        case Kind::Diamond: return "M.45 0 .9 .45 .45 .9 0 .45Z";
        case Kind::Round: return "M0 .45a.45 .45 0 0 0 .9 0a.45 .45 0 0 0-.9 0";
        // Starts at the lower left and climbs with a negative v: a brick two cells high rises by
        // 1.9 to y = -1, into the cell above. The 0.1 taken off leaves a gap between neighbours.
        default: return fmt::format("M0 .9h{}v-{}H0Z", FootprintOf(kind).Width - 0.1, FootprintOf(kind).Height - 0.1);
    }
}

std::string DrawCell(const Cell& cell, int strongest) {
    std::string svg;
    if (!IsItem(cell.What)) {
        // With a strongest of 50, 10 hit points give 49 / 50 = 0 and 11 give 54 / 50 = 1. The
        // minus 1 keeps the strongest brick at index 4, the last colour.
        const std::size_t level = (cell.HitPoints * std::size(kWeakToStrong) - 1) / strongest;
        svg = fmt::format(R"(<path d="{}" fill="{}"/>)", Outline(cell.What),
                          cell.What == Kind::Steel ? "#93A1AA" : kWeakToStrong[level]);
    }
    // Relies on the order of the enum: kinds from Shield onward carry a symbol, except Steel.
    if (cell.What >= Kind::Shield && cell.What != Kind::Steel) {
        svg += fmt::format(R"(<text x=".45" y=".7" font-size=".7" fill="{}">{}</text>)",
                           IsItem(cell.What) ? "#FFC83D" : "#FFF", SymbolOf(cell.What));
    }
    return svg;
}

std::string DrawMap(const Map& map, int left, int bottom) {
    // Starts at 1 so that DrawCell never divides by 0.
    int strongest = 1;
    map.ForEachCell([&](const Cell& cell, int, int) { strongest = std::max(strongest, cell.HitPoints); });

    const int screenRows = content::kTopRow + 1 - kLowestShownRow;
    std::string svg = fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#2A3136"/>)", left,
                                  bottom - screenRows, content::kColumns, screenRows);
    svg += fmt::format(R"(<text x="{}" y="{}" font-size="1" fill="#93A1AA">{}</text>)", left + content::kColumns / 2.0,
                       bottom + 1, NameOf(map));
    map.ForEachCell([&](const Cell& cell, int column, int row) {
        if (!IsPlaced(cell.What)) return;
        svg += fmt::format("<g transform=\"translate({} {})\">{}</g>\n", left + column,
                           bottom + kLowestShownRow - 1 - row, DrawCell(cell, strongest));
    });
    return svg;
}

}  // namespace

std::string DrawContactSheet(std::span<const Map> maps) {
    std::string body;
    int height = 1;
    for (std::size_t first = 0; first < maps.size(); first += kMapsAcross) {
        const std::span line = maps.subspan(first, std::min(kMapsAcross, maps.size() - first));
        // The tallest map sets the height of its line, and the others stand on the same floor.
        height += std::ranges::max_element(line, {}, &Map::Height)->Height() - kLowestShownRow;
        int left = 1;
        for (const Map& map : line) {
            body += DrawMap(map, left, height);
            left += kPitch;
        }
        height += kCaptionHeight;
    }
    const int width = kMapsAcross * kPitch + 1;
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}"
 font-family="sans-serif" font-weight="bold" text-anchor="middle">
<rect width="100%" height="100%" fill="#15181A"/>
{}</svg>
)",
                       width * kPixelsPerCell, height * kPixelsPerCell, width, height, body);
}

}  // namespace orvalin::stagegen
