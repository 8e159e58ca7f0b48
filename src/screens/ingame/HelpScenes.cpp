/*
 * Builds the help pages' animated pictures out of fixed numbers, brick pictures, glows and looping
 * clips. Each scene hands two grids of hit points to AddBoards, which lays out the two boards, and
 * then adds its own flights and effects to them, if it has any. Positions go through Cell, so the
 * same column and row mean the same spot on either board. Fractions place things between cells,
 * and what reaches past a board's edge is cut off by its ClipRect.
 */
#include "screens/ingame/HelpScenes.hpp"

#include <array>

#include "data/constant/Layout.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/ui/ClipRect.hpp"
#include "screens/GameItems.hpp"
#include "screens/ingame/BrickPicture.hpp"
#include "screens/kit/ManaDial.hpp"
#include "screens/kit/Motion.hpp"
#include "screens/kit/Palette.hpp"
#include "screens/kit/Pictures.hpp"

namespace orvalin::screens {

using namespace kit;

namespace {

constexpr int kSide = 5;
constexpr float kCell = Constant::GameGridPixelSize;
// Shared by both boards of a scene, so that the same hit points look the same before and after.
constexpr int kStrongest = 50;
constexpr char kPlainBrick[] = "BLK001";

/// The hit points of the upper rows, from the top; 0 is an empty cell.
using Rows = std::vector<std::array<int, kSide>>;

/// From the middle of a board; row 0 is the top one.
constexpr Vec2 Cell(float column, float row) {
    // Column 2, row 2 is the middle of the board. Cell(3, 1) lies one cell to the right of it and
    // one up, and the board's lower edge is at row 4.5.
    return Vec2(column - 2, 2 - row) * kCell;
}

Place Around(Vec2 center, float width, float height) {
    return Center(center.x, center.y, width, height);
}

void AddBricks(SceneObject& board, const Rows& rows) {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < kSide; ++column) {
            const Vec2 center = Cell(static_cast<float>(column), static_cast<float>(row));
            // A row written with fewer numbers is filled up with zeros, so {0, 0, 18} leaves its
            // last two cells empty.
            if (const int hitPoints = rows[row][column])
                AddBrickPicture(board, kPlainBrick, center, hitPoints, kStrongest);
        }
    }
}

struct Boards {
    SceneObject& Before;
    SceneObject& After;
};

Boards AddBoards(SceneObject& frame, const Rows& before, const Rows& after) {
    constexpr float kScale = 0.75f;
    const auto add = [&frame](std::string name, const Place& place, const Rows& rows) -> SceneObject& {
        SceneObject& ground = AddBox(frame, std::move(name), place, kWell).Object();
        // The board keeps its full size in its own units and is shrunk as a whole, so its children
        // are placed by kCell without regard to the scale.
        SceneObject& board = AddNode(ground, "Board", Center(0, 0, kSide * kCell, kSide * kCell)).SetLocalScale(kScale);
        board.Add<ClipRect>();
        AddBricks(board, rows);
        return board;
    };
    const float side = kHelpSceneSize.y;
    AddLoop(AddImage(frame, "Arrow", "icons/arrow_right", Center(0, 0, 44, 44), kGold).Object(), Pulse(1.2f, 1));
    return {add("Before", Left(side / 2, 0, side, side), before), add("After", Right(side / 2, 0, side, side), after)};
}

/// The dotted way of a ball, with the ball running along it again and again.
void AddFlight(SceneObject& board, const std::vector<Vec2>& points) {
    constexpr float kSpeed = 260;
    constexpr float kRest = 0.5f;
    auto& line = board.AddChild("Way").Add<LineRenderer>();
    line.Points = points;
    line.Picture = SpriteNamed("fx/dot");
    line.Width = 8;
    line.DotSpacing = 20;
    line.Tint = kText.WithAlpha(0.6f);

    AnimationClip flight{{"", Animated::OffsetX, {}}, {"", Animated::OffsetY, {}}};
    float time = 0;
    // `points` must not be empty. The first point is measured against itself and gets time 0;
    // after that a stretch of 130 units takes 130 / 260 = 0.5, so the ball keeps one speed however
    // long the stretches are.
    Vec2 last = points.front();
    for (const Vec2 point : points) {
        time += Length(point - std::exchange(last, point)) / kSpeed;
        flight[0].Keys.push_back({time, point.x});
        flight[1].Keys.push_back({time, point.y});
    }
    // Holding the last x for kRest longer lets the ball stay at the end of its way before the loop
    // starts over.
    flight[0].Keys.push_back({time + kRest, last.x});
    AddLoop(AddImage(board, "Ball", "ui/circle", Center(0, 0, 24, 24)).Object(), std::move(flight));
}

void Flicker(Image& image) {
    image.KeepsAspect = false;
    AddLoop(image.Object(), {{"", Animated::Alpha, {{0, 1}, {0.35f, 0.45f}, {0.5f, 1}}}});
}

void AddBeam(SceneObject& board, Vec2 center, float degrees, Color color) {
    // Twice the board's side is long enough to cross the whole board from any of its cells, flat
    // or upright.
    Image& beam = AddImage(board, "Beam", "fx/beam", Around(center, 2 * kSide * kCell, 44), color);
    beam.Object().SetLocalRotation(degrees);
    Flicker(beam);
}

void AddHalveScene(SceneObject& frame) {
    AddBoards(frame, {{0, 50, 44, 50, 0}, {36, 40, 48, 40, 36}, {24, 0, 32, 0, 24}, {0, 0, 18}},
              {{0, 25, 22, 25, 0}, {18, 20, 24, 20, 18}, {12, 0, 16, 0, 12}, {0, 0, 9}});
}

void AddLasersScene(SceneObject& frame) {
    constexpr Color kLaser = Color::Hex(0x3FD4FA);
    // The cells of the two lasers have to stay empty here: Cell(3, 1) has a 0, and Cell(1, 3) is
    // in a row that is not given.
    const Rows rows{{34, 28, 0, 28, 34}, {16, 22, 44, 0, 16}, {0, 0, 18, 8, 0}};
    SceneObject& after = AddBoards(frame, rows, rows).After;
    AddBeam(after, Cell(3, 1), 0, kLaser);
    AddBeam(after, Cell(1, 3), 90, kLaser);
    AddBrickPicture(after, "BLK030", Cell(3, 1), 1, kStrongest);
    AddBrickPicture(after, "BLK029", Cell(1, 3), 1, kStrongest);
    AddFlight(after, {Cell(3, 4.3f), Cell(1, 3), Cell(-0.3f, 2.15f)});
}

void AddIronBarScene(SceneObject& frame) {
    const Rows rows{{26, 34, 42, 34, 26}, {0, 16, 8, 16, 0}};
    const auto [before, after] = AddBoards(frame, rows, rows);
    AddFlight(before, {Cell(0, 4.3f), Cell(1.3f, 1.7f), Cell(2.8f, 4.7f)});
    // Three cells wide around column 3, the bar spans columns 1.5 to 4.5, so the ball turns above
    // it at 2.3 and comes down on it again at 4.3.
    AddImage(after, "Bar", "board/iron_bar", Around(Cell(3, 4.1f), 3 * kCell, 24));
    AddFlight(after, {Cell(0, 4.3f), Cell(1.3f, 1.7f), Cell(2.3f, 3.7f), Cell(3.3f, 1.7f), Cell(4.3f, 3.7f)});
}

void AddThunderboltScene(SceneObject& frame) {
    SceneObject& after = AddBoards(frame, {{14, 22, 50, 22, 14}, {8, 18, 46, 18, 8}, {0, 12, 38, 12, 0}, {0, 0, 32}},
                                   {{14, 22, 0, 22, 14}, {8, 18, 0, 18, 8}, {0, 12, 0, 12, 0}})
                             .After;
    AddBeam(after, Cell(2, 2), 90, kGold);
    AddLoop(AddImage(after, "Bolt", "items/thunderbolt", Around(Cell(2, 3.4f), 104, 104)).Object(), Pulse(1.15f, 0.5f));
}

}  // namespace

void AddItemScene(SceneObject& frame, int itemIndex) {
    // The order is that of the item indexes which BuildItemHelp counts through. A larger
    // kGameItemCount needs another scene here, or the new entry is a null pointer; an index
    // outside the array makes `at` throw.
    constexpr std::array<void (*)(SceneObject&), kGameItemCount> kScenes = {AddHalveScene, AddLasersScene,
                                                                            AddIronBarScene, AddThunderboltScene};
    kScenes.at(itemIndex)(frame);
}

void AddManaScene(SceneObject& frame) {
    const Rows rows{{18, 26, 0, 26, 18}, {0, 8, 0, 8, 0}};
    const auto [before, after] = AddBoards(frame, rows, rows);
    AddGlow(before, Around(Cell(2, 1), 190, 190), kMana.WithAlpha(0.6f));
    AddBrickPicture(before, "BLK045", Cell(2, 1), 1, kStrongest);
    AddFlight(before, {Cell(1, 4.3f), Cell(2, 1.7f), Cell(3, 4.3f)});

    // These cells are all empty in `rows`, and Cell(2, 1) is where the mana brick was before.
    for (const Vec2 cell : {Cell(2, 0), Cell(2, 1), Cell(3, 2), Cell(1, 2)}) {
        AddLoop(AddBrickPicture(after, "BLK049", cell, 1, kStrongest), Bob(5, 1.2f));
    }
    AddLoop(AddManaDial(after, Around(Cell(2, 3.5f), 112, 112), 0).Ring.Object(),
            {{"", Animated::Fill, {{0, 0.15f}, {1.6f, 1, Ease::InOutSine}, {2.4f, 1}}}});
}

void AddImpactScene(SceneObject& frame) {
    const auto [before, after] = AddBoards(frame, {}, {{0, 34, 42, 34, 0}, {12, 26, 18, 26, 12}, {0, 8, 0, 8, 0}});
    AddLoop(AddGlow(before, Center(0, 24, 320, 320), kMana).Object(), Pulse(1.15f, 0.9f));
    AddManaDial(before, Center(0, 24, 170, 170), 1);
    AddLoop(AddImage(before, "Hand", "icons/hand", Center(48, -84, 120, 120)).Object(), Bob(16, 0.9f));

    Flicker(AddGlow(after, Around(Cell(2, 1), 380, 380), kMana.WithAlpha(0.8f)));
    // The brick that is hit and its neighbours, without Cell(2, 2): that one is empty, and the
    // ball comes up through it.
    for (const Vec2 cell :
         {Cell(1, 0), Cell(2, 0), Cell(3, 0), Cell(1, 1), Cell(2, 1), Cell(3, 1), Cell(1, 2), Cell(3, 2)}) {
        Flicker(AddImage(after, "Struck", "bricks/square_outline", Around(cell, kCell, kCell), kText));
    }
    AddFlight(after, {Cell(1.4f, 4.3f), Cell(2, 1.7f), Cell(2.6f, 4.3f)});
}

}  // namespace orvalin::screens
