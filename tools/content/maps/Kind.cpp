/*
 * Answers questions about kinds of brick from a legend that is built once out of the brick table.
 * The legend pairs kinds with their symbols and keeps an array of table rows indexed by the kind's
 * number. The traits go through RowOf, which gives null for cells without a brick, so for those
 * they answer false or a footprint of one cell.
 */
#include "content/maps/Kind.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "content/tables/BrickTable.hpp"
#include "data/tables/BrickBehaviour.hpp"

namespace orvalin::content {
namespace {

/// The numbers of the IDs have three digits.
constexpr int kKindCount = 1000;

struct BrickLegend {
    std::vector<LegendEntry> Entries{{Kind::Empty, "."}, {Kind::Covered, "="}};
    data::BlockDataCollection Bricks;
    std::array<const data::BlockData*, kKindCount> Rows{};
};

const BrickLegend& TheLegend() {
    // Initialised on the first call, also when threads race for it. If reading throws, nothing is
    // kept and the next call tries again.
    static const BrickLegend legend = [] {
        const std::filesystem::path file = ORVALIN_ASSETS "/tables/bricks.toml";
        BrickLegend read;
        read.Bricks = ReadBricks(file);
        for (BrickSymbol& symbol : ReadBrickSymbols(file)) {
            read.Entries.push_back({static_cast<Kind>(symbol.Number), std::move(symbol.Symbol)});
        }
        // Bricks must be filled before this. Looking up every number once spares later queries
        // from formatting an ID each time.
        for (int number = 0; number < kKindCount; ++number) {
            read.Rows.at(number) = read.Bricks.Find(IdOf(static_cast<Kind>(number)));
        }
        return read;
    }();
    return legend;
}

/// The kind's row, or nothing for a cell that holds no brick.
const data::BlockData* RowOf(Kind kind) {
    const int number = static_cast<int>(kind);
    // IsPlaced comes first because Covered is -1 and would be no valid index.
    return IsPlaced(kind) && number < kKindCount ? TheLegend().Rows.at(number) : nullptr;
}

}  // namespace

std::span<const LegendEntry> Legend() {
    return TheLegend().Entries;
}

std::string_view SymbolOf(Kind kind) {
    return std::ranges::find(Legend(), kind, &LegendEntry::What)->Symbol;
}

std::optional<Kind> KindOfSymbol(std::string_view symbol) {
    const auto entry = std::ranges::find(Legend(), symbol, &LegendEntry::Symbol);
    if (entry == Legend().end()) return std::nullopt;
    return entry->What;
}

std::string IdOf(Kind kind) {
    return fmt::format("BLK{:03}", static_cast<int>(kind));
}

Footprint FootprintOf(Kind kind) {
    const data::BlockData* row = RowOf(kind);
    if (!row || !row->IsBig()) return {};
    return {row->Columns(), row->Rows()};
}

bool IsItem(Kind kind) {
    const data::BlockData* row = RowOf(kind);
    return row && row->IsItem();
}

bool IsBig(Kind kind) {
    const data::BlockData* row = RowOf(kind);
    return row && row->IsBig();
}

bool IsFixed(Kind kind) {
    const data::BlockData* row = RowOf(kind);
    return row && data::IsAnchored(data::ActionOf(*row));
}

bool IsObjective(Kind kind) {
    const data::BlockData* row = RowOf(kind);
    // ReadCell uses this to decide which bricks must state their hit points; items and steel may
    // leave them out.
    return row && !row->IsItem() && data::ActionOf(*row) != data::BrickAction::Steel;
}

}  // namespace orvalin::content
