// The four items that the player can use on a ready turn.

#include "board/BoardMotion.hpp"
#include "board/BoardScene.hpp"
#include "board/BoardSound.hpp"
#include "board/bricks/ObjectBrick.hpp"
#include "board/effects/PooledEffects.hpp"
#include "board/world/OVWorld.hpp"
#include "data/constant/Layout.hpp"
#include "data/constant/Sounds.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "framework/random/SelectorExt.hpp"

namespace orvalin::board {
namespace {

using framework::SelectorExt::ShuffleList;

/// The rows of the item table.
enum class GameItem { AllBlockHPHalf, RandomLaser, IronBlock, ThunderBolt };

constexpr float kHalveShakeSeconds = 0.334f;

constexpr std::array kLaserIDs{"BLK029", "BLK030", "BLK032", "BLK033"};
// Rows 0 to 4 never get a laser.
constexpr int kLowestLaserRow = 5;
constexpr float kLaserMomentumRatio = 1.5f;

constexpr data::GridCoordinate kLeftIronCell{2, 0};
constexpr data::GridCoordinate kRightIronCell{8, 0};

}  // namespace

// Each item acts on the board at once. Only the thunderbolt is followed by a test for the win
// here; a bomb that it sets off comes later, and ProcessActionQueue makes the test again after it.
void OVWorld::ExecuteGameItem(int type) {
    switch (static_cast<GameItem>(type)) {
        case GameItem::AllBlockHPHalf: return DoItemHalve();
        case GameItem::RandomLaser: return DoItemLasers();
        case GameItem::IronBlock: return DoItemIronBlock(BoardScene::Instance().FirstBallIndicTrans->Position().x);
        case GameItem::ThunderBolt:
            DoItemThunderBolt();
            if (IsStageWon()) actEnterGameOverState(true);
    }
}

void OVWorld::DoItemHalve() {
    for (const auto& brick : AllBricks) {
        // Bricks above the screen keep their hit points.
        if (brick && IsOnScreen(brick->Cell())) brick->OnGameItem();
    }
    // The snapshot is taken after the effect, so an undo of the coming shot returns to the halved
    // bricks.
    StoreTurnGameData();
    _game.DoCameraShake(kHalveShakeSeconds);
}

// Gathers the empty cells on screen from the lowest laser row up, shuffles them, and gives each
// laser the next one, so no two lasers share a cell.
void OVWorld::DoItemLasers() {
    std::vector<data::GridCoordinate> free;
    for (int y = kLowestLaserRow; y < ScreenRowCount(); ++y) {
        for (int x = 0; x < Constant::GameGridXCount; ++x) {
            if (!BrickAt({x, y})) free.push_back({x, y});
        }
    }
    ShuffleList(free);
    // On a crowded board there may be fewer cells than lasers. With two free cells, only the first
    // two IDs of the list are placed; with none, nothing is.
    for (std::size_t i = 0; i < std::min(kLaserIDs.size(), free.size()); ++i) {
        PlaceItem(kLaserIDs[i], free[i], kLaserMomentumRatio);
    }
    StoreTurnGameData();
}

void OVWorld::DoItemIronBlock(float ballWorldXPos) {
    // An undo makes the item usable again while the first bar still stands.
    DestroyIronBlock();

    bool isLeft = false;
    CreateItemIronBlock(ballWorldXPos, isLeft);
    _game.DoItemIronBlockDirector(isLeft);
}

void OVWorld::CreateItemIronBlock(float ballWorldXPos, bool& isLeft) {
    // On the half of the board away from the launch point.
    isLeft = ballWorldXPos >= 0;
    const BoardScene& scene = BoardScene::Instance();
    SceneObject& bar = scene.GameEnvironmentTransform->Instantiate(scene.ItemIronBrickPref);
    bar.SetPosition(CellPosition(isLeft ? kLeftIronCell : kRightIronCell));
    // This handle is how DestroyIronBlock finds the bar again at the end of the turn or of the
    // game.
    ItemIronBlock = bar.Get<SpriteRenderer>();
}

// Does nothing if no bar stands, so callers needn't ask first.
void OVWorld::DestroyIronBlock() {
    if (ItemIronBlock) ItemIronBlock->Object().DestroyNow();
}

bool OVWorld::IsAllZeroHighestBrickVertHP() const {
    const auto& columns = TheBTStageAppearanceParam.HighestBrickVertHPs;
    return *std::max_element(columns.begin(), columns.end()) < 1;
}

// Destroys every brick on screen in the column with the highest noted hit points. Several columns
// may tie: with 3, 9 and 9, one of the last two is drawn. If all are at zero, any column may be
// drawn, so IsAllZeroHighestBrickVertHP tells beforehand whether the bolt is of use.
void OVWorld::DoItemThunderBolt() {
    auto& columns = TheBTStageAppearanceParam.HighestBrickVertHPs;
    const int highest = *std::max_element(columns.begin(), columns.end());
    std::vector<int> strongest;
    for (int x = 0; x < Constant::GameGridXCount; ++x) {
        if (columns[x] == highest) strongest.push_back(x);
    }
    ShuffleList(strongest);

    const int struck = strongest.front();
    // The columns are next recounted when the turn ends. Until then this zero keeps a second bolt
    // from choosing the same column while another still has hit points.
    columns[struck] = 0;
    for (int y = 0; y < ScreenRowCount(); ++y) {
        if (ObjectBrick* brick = BrickAt({struck, y})) brick->Destroy(true);
    }
    // Each brick destroyed here has raised the combo, and the coming shot must not start with that
    // bonus.
    TheBTBallShootingParam.ComboCount = 0;
    StoreTurnGameData();
    PlaySound(Constant::AudEffID_BlockBomb);
    PlayEffect(BoardScene::Instance().ItemThunderPool, CellPosition({struck, 0}));
}

}  // namespace orvalin::board
