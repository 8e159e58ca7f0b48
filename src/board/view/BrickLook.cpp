#include "board/view/BrickLook.hpp"

#include "board/view/Palette.hpp"
#include "data/constant/Layout.hpp"

namespace orvalin::board::view {
namespace {

using Motion = BrickLook::Motion;
using Shape = Collider::Shape;

constexpr float kSide = Constant::GameGridSize - Constant::GameGridMarginSize;
constexpr float kHalf = kSide / 2;
/// Wide enough that the smallest ball cannot slip between two items side by side.
constexpr float kItemRadius = 0.25f;
/// The lightning outline takes every eleventh point, which makes a regular hexagon of this many.
constexpr int kRoundSegments = 66;

std::vector<Vec2> RegularPolygon(int corners, float radius) {
    std::vector<Vec2> points(corners);
    for (int i = 0; i < corners; ++i) points[i] = Rotate({radius, 0}, 360.0f * i / corners);
    return points;
}

BrickLook Square(std::string id, Color tint, std::vector<BrickLook::Mark> marks = {}, BrickLook::Number number = {}) {
    return {.Id = std::move(id),
            .Body = "bricks/square",
            .BodyTint = tint,
            .Shape = Shape::Box({kSide, kSide}),
            .Marks = std::move(marks),
            .HitPoints = number};
}

/// `corner` points from the middle of the cell to the right angle.
BrickLook Triangle(std::string id, const std::string& name, Vec2 corner) {
    const Vec2 tip = corner * kHalf;
    return {.Id = std::move(id),
            .Body = "bricks/corner_" + name,
            .BodyTint = kTeal,
            .Shape = Shape::Polygon({tip, {-tip.x, tip.y}, {tip.x, -tip.y}}),
            .HitPoints = {{.Offset = corner * Vec2(12, 15), .Width = 30, .FontSize = 20}}};
}

BrickLook Diamond(std::string id) {
    return {.Id = std::move(id),
            .Body = "bricks/diamond",
            .BodyTint = kViolet,
            .Shape = Shape::Polygon(RegularPolygon(4, kHalf)),
            .HitPoints = {{.Width = 38, .FontSize = 22}}};
}

BrickLook Round(std::string id) {
    std::vector<Vec2> rim = RegularPolygon(kRoundSegments, kHalf);
    rim.push_back(rim.front());
    return {.Id = std::move(id),
            .Body = "bricks/round",
            .BodyTint = kPink,
            .Shape = Shape::Edge(std::move(rim)),
            .HitPoints = {{.Width = 48, .FontSize = 25}}};
}

BrickLook Big(std::string id, Vec2 cells, float fontSize) {
    const float width = cells.x * Constant::GameGridPixelSize - 12;
    BrickLook look = Square(std::move(id), kOrange, {}, {.Width = width, .FontSize = fontSize});
    look.Cells = cells;
    return look;
}

BrickLook Shielded(BrickLook look) {
    look.Marks.insert(look.Marks.begin(), {{"Rim", "bricks/shield_rim"}, {"Plate", "bricks/shield_plate"}});
    look.Marks.push_back({"Shield", "bricks/shield"});
    look.HitPoints = {.Width = 34, .FontSize = 23};
    look.Moves = Motion::Shield;
    return look;
}

BrickLook Anchor(std::string id) {
    return Square(std::move(id), kBlue, {{"Rivets", "bricks/rivets"}});
}

BrickLook Steel(std::string id) {
    BrickLook look = Square(std::move(id), Color::Hex(0x6C7A84), {{"Steel", "bricks/steel"}});
    look.HitPoints.reset();
    return look;
}

BrickLook Bomb(std::string id, const std::string& reach) {
    return Square(std::move(id), kDanger, {{"Bomb", "bricks/bomb_" + reach}}, {.Width = 31, .FontSize = 20});
}

/// A brick that shows what it holds above its hit points.
BrickLook Holder(std::string id, Color tint, std::string prize) {
    return Square(std::move(id), tint, {{"Prize", std::move(prize), {0, 11}, 30}}, {.Offset{0, -16}, .FontSize = 20});
}

BrickLook Item(std::string id, const std::string& token, Motion moves = Motion::None) {
    return {.Id = std::move(id),
            .Shape = Shape::Polygon(RegularPolygon(8, kItemRadius)),
            .Marks = {{"Token", "bricks/" + token}},
            .Moves = moves};
}

BrickLook ExtraBalls(std::string id, int count) {
    BrickLook look = Item(std::move(id), "extra_ball");
    look.Caption = "+" + std::to_string(count);
    return look;
}

BrickLook Collectible(std::string id, std::string prize, Color glow) {
    return {.Id = std::move(id),
            .Shape = Shape::Polygon(RegularPolygon(8, kItemRadius)),
            .Marks = {{"Glow", "fx/glow", {0, 0}, 80, glow.WithAlpha(0.8f)}, {"Token", std::move(prize), {0, 0}, 40}},
            .Moves = Motion::Twinkle};
}

}  // namespace

const std::vector<BrickLook>& BrickLooks() {
    static const std::vector<BrickLook> looks = {
        Square("BLK001", kBlue),
        Triangle("BLK002", "bottom_left", {-1, -1}),
        Triangle("BLK003", "bottom_right", {1, -1}),
        Triangle("BLK004", "top_left", {-1, 1}),
        Triangle("BLK005", "top_right", {1, 1}),
        Diamond("BLK006"),
        Round("BLK007"),
        Big("BLK008", {2, 1}, 32),
        Big("BLK009", {1, 2}, 30),
        Big("BLK010", {2, 2}, 48),
        Big("BLK011", {2, 3}, 52),
        Big("BLK012", {3, 3}, 68),
        Shielded(Square("BLK013", kViolet)),
        Anchor("BLK014"),
        Shielded(Anchor("BLK015")),
        Steel("BLK016"),
        Bomb("BLK017", "round"),
        Bomb("BLK018", "vertical"),
        Bomb("BLK019", "horizontal"),
        Bomb("BLK020", "plus"),
        Bomb("BLK021", "x"),
        Holder("BLK022", kBlue, "items/thunderbolt"),
        Square("BLK023", Color::Hex(0xDDE5EA), {}, {.Tint = kDayText}),
        Item("BLK028", "fan"),
        Item("BLK029", "laser_vertical"),
        Item("BLK030", "laser_horizontal"),
        Item("BLK031", "laser_round"),
        Item("BLK032", "laser_plus"),
        Item("BLK033", "laser_x"),
        Item("BLK034", "warp_entry", Motion::Swirl),
        Item("BLK035", "warp_exit", Motion::Swirl),
        Item("BLK036", "thunder"),
        ExtraBalls("BLK037", 1),
        ExtraBalls("BLK038", 2),
        ExtraBalls("BLK039", 3),
        ExtraBalls("BLK040", 4),
        ExtraBalls("BLK041", 5),
        Item("BLK042", "rotator", Motion::Swirl),
        Collectible("BLK043", "pictures/gift", kPink),
        Holder("BLK044", Color::Hex(0x9A5F0B), "pictures/coin"),
        Holder("BLK045", Color::Hex(0x41308F), "pictures/mana"),
        Collectible("BLK048", "pictures/coin", kGold),
        Collectible("BLK049", "pictures/mana", kMana),
    };
    return looks;
}

}  // namespace orvalin::board::view
