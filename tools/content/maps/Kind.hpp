#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orvalin::content {

/// What a map may put into a cell. A brick's value is the number in its ID: 13 is "BLK013". The generator names
/// the kinds that it places here; the rest of a kind is in tables/bricks.toml.
enum class Kind {
    /// Part of a big brick whose bottom-left cell is elsewhere.
    Covered = -1,
    Empty = 0,
    Plain = 1,
    // Triangles are named after their square corner.
    BottomLeft = 2,
    BottomRight = 3,
    TopLeft = 4,
    TopRight = 5,
    Diamond = 6,
    Round = 7,
    Big2x1 = 8,
    Big1x2 = 9,
    Big2x2 = 10,
    Big2x3 = 11,
    Big3x3 = 12,
    Shield = 13,
    Anchor = 14,
    AnchorShield = 15,
    Steel = 16,
    RoundBomb = 17,
    VerticalBomb = 18,
    HorizontalBomb = 19,
    PlusBomb = 20,
    XBomb = 21,
    Fan = 28,
    VerticalLaser = 29,
    HorizontalLaser = 30,
    RoundLaser = 31,
    PlusLaser = 32,
    XLaser = 33,
    WarpEntry = 34,
    WarpExit = 35,
    Thunder = 36,
    OneBall = 37,
    TwoBalls = 38,
    ThreeBalls = 39,
    FourBalls = 40,
    FiveBalls = 41,
    Coin = 44,
    Mana = 45,
};

struct Footprint {
    int Width = 1;
    int Height = 1;
};

/// How a kind is written in a map.
struct LegendEntry {
    Kind What;
    std::string Symbol;
};

/// The empty and covered cells, then every kind of the brick table that has a symbol. The table is read from the
/// source tree's assets the first time that any of these is asked for.
std::span<const LegendEntry> Legend();
std::string_view SymbolOf(Kind kind);
std::optional<Kind> KindOfSymbol(std::string_view symbol);

/// The kind's row in the brick table.
std::string IdOf(Kind kind);
Footprint FootprintOf(Kind kind);

/// Whether the kind is something that the game creates, brick or item.
constexpr bool IsPlaced(Kind kind) {
    return kind >= Kind::Plain;
}

bool IsItem(Kind kind);
bool IsBig(Kind kind);
/// Never drops, and holds up whatever stands on it.
bool IsFixed(Kind kind);
/// Must be destroyed to win, and so has hit points that matter.
bool IsObjective(Kind kind);

}  // namespace orvalin::content
