/*
 * Turns the rows of the brick table into `BrickLook` values, from which both the board's bricks
 * and their previews are built. `LookOf` picks a builder by the row's form, then adds what is
 * common to the forms: the caption and, if asked for, the shield. Several builders start from
 * `Square` and change what differs. The result is built on first use and kept, so others may hold
 * references into it.
 */
#include "board/view/BrickLook.hpp"

#include "board/view/Palette.hpp"
#include "data/constant/Layout.hpp"
#include "data/tables/BrickLookData.hpp"
#include "data/tables/DataAssets.hpp"
#include "data/tables/TableNames.hpp"

namespace orvalin::board::view {
namespace {

using Motion = BrickLook::Motion;
using Shape = Collider::Shape;

// The margin is taken off once per cell, which leaves a gap between neighbouring bricks.
constexpr float kSide = Constant::GameGridSize - Constant::GameGridMarginSize;
constexpr float kHalf = kSide / 2;
/// Wide enough that the smallest ball cannot slip between two items side by side.
constexpr float kItemRadius = 0.25f;
/// The lightning outline takes every eleventh point, which makes a regular hexagon of this many.
constexpr int kRoundSegments = 66;

// The first corner lies on the positive x axis and the radius runs to the corners, not the sides.
// Four corners thus fall at 0, 90, 180 and 270 degrees, which stands the square on its tip as a
// diamond.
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
    // For the corner {-1, -1} and a half side h, the points are (-h, -h), (h, -h) and (-h, h): the
    // right angle and the ends of its two legs. The number moves 12 pixels left and 15 down, into
    // the solid half.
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
    // The first point is repeated to close the ring, so 66 sides take 67 points.
    rim.push_back(rim.front());
    return {.Id = std::move(id),
            .Body = "bricks/round",
            .BodyTint = kPink,
            .Shape = Shape::Edge(std::move(rim)),
            .HitPoints = {{.Width = 48, .FontSize = 25}}};
}

BrickLook Big(std::string id, Vec2 cells, float fontSize) {
    // The number may use the brick's whole width but for 12 pixels: two cells of 64 pixels leave
    // 116.
    const float width = cells.x * Constant::GameGridPixelSize - 12;
    BrickLook look = Square(std::move(id), kOrange, {}, {.Width = width, .FontSize = fontSize});
    // Only the cell count and the number carry the larger size; the collider shape is still that
    // of one cell.
    look.Cells = cells;
    return look;
}

// Rim and plate go in front of the existing marks in the list and the shield after them, since
// marks are added to the brick in list order. The names "Plate" and "Shield" must match the tracks
// of the shield's animation. The number is replaced as a whole, so an earlier offset or tint is
// lost.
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
    // `Square` always supplies a number; without this reset, steel would get a hit point label.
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

// An empty `Body` is what makes the board and preview builders treat this as an item. The swirl
// animation turns the mark by its name, "Token".
BrickLook Item(std::string id, const std::string& token, Motion moves = Motion::None) {
    return {.Id = std::move(id),
            .Shape = Shape::Polygon(RegularPolygon(8, kItemRadius)),
            .Marks = {{"Token", "bricks/" + token}},
            .Moves = moves};
}

BrickLook Collectible(std::string id, std::string prize, Color glow) {
    return {.Id = std::move(id),
            .Shape = Shape::Polygon(RegularPolygon(8, kItemRadius)),
            .Marks = {{"Glow", "fx/glow", {0, 0}, 80, glow.WithAlpha(0.8f)}, {"Token", std::move(prize), {0, 0}, 40}},
            .Moves = Motion::Twinkle};
}

BrickLook LookOf(const data::BrickLookData& row) {
    using Form = data::BrickLookData::Form;
    const Color tint = Color::Parse(row.Tint).value_or(Color{});
    const Motion moves = row.MotionInt == data::BrickLookData::Swirl ? Motion::Swirl : Motion::None;
    BrickLook look;
    switch (static_cast<Form>(row.FormInt)) {
        case Form::Square:
            look = Square(row.ID, tint, {}, {.Tint = Color::Parse(row.NumberTint).value_or(Color{})});
            break;
        case Form::Corner: {
            // Named as "bottom_left": the corner is below or above, left or right of the middle.
            const Vec2 corner{row.Picture.ends_with("left") ? -1.0f : 1.0f,
                              row.Picture.starts_with("top") ? 1.0f : -1.0f};
            // The picture's name serves twice: "top_right" selects the sprite
            // "bricks/corner_top_right" and gives the corner {1, 1}.
            look = Triangle(row.ID, row.Picture, corner);
            break;
        }
        case Form::Diamond: look = Diamond(row.ID); break;
        case Form::Round: look = Round(row.ID); break;
        case Form::Big:
            look = Big(row.ID, {static_cast<float>(row.Columns), static_cast<float>(row.Rows)}, row.FontSize);
            break;
        case Form::Anchor: look = Anchor(row.ID); break;
        case Form::Steel: look = Steel(row.ID); break;
        case Form::Bomb: look = Bomb(row.ID, row.Picture); break;
        case Form::Holder: look = Holder(row.ID, tint, row.Picture); break;
        case Form::Item: look = Item(row.ID, row.Picture, moves); break;
        case Form::ExtraBalls: look = Item(row.ID, "extra_ball"); break;
        case Form::Collectible: look = Collectible(row.ID, row.Picture, tint); break;
    }
    // This has to follow the switch, where each case assigns a whole new look and would wipe out
    // the caption.
    look.Caption = row.Caption;
    return row.HasShield ? Shielded(std::move(look)) : look;
}

}  // namespace

const std::vector<BrickLook>& BrickLooks() {
    // The table is read on the first call only; later calls return the same vector.
    static const std::vector<BrickLook> looks = [] {
        const auto rows = data::ReadTable<data::BrickLookDataCollection>({data::TableNames::kBrickLooks});
        std::vector<BrickLook> built;
        for (const data::BrickLookData& row : rows.DataArray) built.push_back(LookOf(row));
        return built;
    }();
    return looks;
}

}  // namespace orvalin::board::view
