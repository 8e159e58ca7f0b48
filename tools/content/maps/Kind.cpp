#include "content/maps/Kind.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace orvalin::content {
namespace {

// The letters b, d, p and q are heavy in the same corner as their triangles.
constexpr LegendEntry kLegend[] = {
    {Kind::Empty, "."},
    {Kind::Covered, "="},
    {Kind::Plain, ""},
    {Kind::BottomLeft, "b"},
    {Kind::BottomRight, "d"},
    {Kind::TopLeft, "p"},
    {Kind::TopRight, "q"},
    {Kind::Diamond, "^"},
    {Kind::Round, "o"},
    {Kind::Big2x1, "W"},
    {Kind::Big1x2, "T"},
    {Kind::Big2x2, "B"},
    {Kind::Big2x3, "D"},
    {Kind::Big3x3, "G"},
    {Kind::Shield, "S"},
    {Kind::Anchor, "A"},
    {Kind::AnchorShield, "AS"},
    {Kind::Steel, "###"},
    {Kind::RoundBomb, "*o"},
    {Kind::VerticalBomb, "*|"},
    {Kind::HorizontalBomb, "*-"},
    {Kind::PlusBomb, "*+"},
    {Kind::XBomb, "*x"},
    {Kind::Fan, "(^)"},
    {Kind::VerticalLaser, "(|)"},
    {Kind::HorizontalLaser, "(-)"},
    {Kind::RoundLaser, "(o)"},
    {Kind::PlusLaser, "(+)"},
    {Kind::XLaser, "(x)"},
    {Kind::WarpEntry, "(in)"},
    {Kind::WarpExit, "(out)"},
    {Kind::Thunder, "(z)"},
    {Kind::OneBall, "(1)"},
    {Kind::TwoBalls, "(2)"},
    {Kind::ThreeBalls, "(3)"},
    {Kind::FourBalls, "(4)"},
    {Kind::FiveBalls, "(5)"},
    {Kind::Coin, "$"},
    {Kind::Mana, "M"},
};

}  // namespace

std::span<const LegendEntry> Legend() {
    return kLegend;
}

std::string_view SymbolOf(Kind kind) {
    return std::ranges::find(kLegend, kind, &LegendEntry::What)->Symbol;
}

std::optional<Kind> KindOfSymbol(std::string_view symbol) {
    const LegendEntry* entry = std::ranges::find(kLegend, symbol, &LegendEntry::Symbol);
    if (entry == std::end(kLegend)) return std::nullopt;
    return entry->What;
}

std::string IdOf(Kind kind) {
    return fmt::format("BLK{:03}", static_cast<int>(kind));
}

Footprint FootprintOf(Kind kind) {
    switch (kind) {
        case Kind::Big2x1: return {2, 1};
        case Kind::Big1x2: return {1, 2};
        case Kind::Big2x2: return {2, 2};
        case Kind::Big2x3: return {2, 3};
        case Kind::Big3x3: return {3, 3};
        default: return {};
    }
}

}  // namespace orvalin::content
