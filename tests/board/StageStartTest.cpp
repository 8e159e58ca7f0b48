/*
 * Starts stages from packaged, replaced and broken maps, and checks what the start changes: the
 * map chosen, the bricks swapped in, the ball and its fire point. PutResource writes a map into
 * the first resource folder, where the loader finds it under the stage's name. Other tests skip
 * loading and pass a layout to Start after changing Stage or the player's records, as those decide
 * which bricks are swapped.
 */
#include "BoardTest.hpp"
#include "board/game/StageRecords.hpp"
#include "data/codec/LZ4Envelope.hpp"
#include "data/constant/Save.hpp"
#include "data/tables/DataManager.hpp"
#include "engine/scene/Input.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/Raycaster.hpp"

namespace orvalin::board {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kCoinBrick[] = "BLK044";
constexpr char kManaBrick[] = "BLK045";

class StageStartTest : public BoardTest {
protected:
    void PutResource(const std::string& name, const Bytes& content) {
        Board->Outside.TheFiles.Write(Environment::Instance().ResourceFolders.front() + "/" + name, content);
    }

    static bool TakesPointer() { return Scenes::Instance().Root().GetInChildren<Raycaster>()->IsEnabled(); }
};

TEST_F(StageStartTest, LoadsThePackagedMapWithThePointerKeptOutMeanwhile) {
    int completions = 0;
    // The second start replaces the first, whose callback must never run; adding 100 there would
    // show up in the count. Both starts still count as plays.
    Game().StartStage(3, [&] { completions += 100; });
    Game().StartStage(1, [&] { ++completions; });
    EXPECT_FALSE(TakesPointer());
    ASSERT_TRUE(Board->WaitUntilReady());

    EXPECT_TRUE(TakesPointer());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Game().LastStageMapData.StageID, "stage0002");
    EXPECT_EQ(Game().BallCount, World().TheStageData.BallCount);
    EXPECT_EQ(User().GamePlayCount, 2);
    EXPECT_EQ(User().Personal().LastWillPlayStageIndex, 1);
}

TEST_F(StageStartTest, GroupBPlaysItsOwnMapWhereItHasOne) {
    User().SetLogValue(Constant::InventoryItemLogID_ABTestingIndex, 1);
    PutResource("MapData_B/stage0400", data::LZ4Envelope::Encode(MapOf({kBystander})));
    // Index 399 is stage0400, which has a map for group B with the ID that MapOf gives. Index 400
    // has none and falls back to the packaged map.
    ASSERT_TRUE(Board->StartStage(399));
    EXPECT_EQ(Game().LastStageMapData.StageID, "test");
    ASSERT_TRUE(Board->StartStage(400));
    EXPECT_EQ(Game().LastStageMapData.StageID, "stage0401");
}

TEST_F(StageStartTest, ABrokenOrMissingMapIsLoggedAndStartsNoGame) {
    data::StageMapData unknownKind = MapOf({kBystander});
    unknownKind.TheBlockDatas(0, 12)->DataID = "BLK999";
    data::StageMapData strayCell = MapOf({kBystander});
    // Columns run from 0 to 10, so 11 is the first one off the board.
    strayCell.TheBlockDatas(0, 12)->HorzIndex = 11;
    data::StageMapData negativeHealth = MapOf({kBystander});
    negativeHealth.TheBlockDatas(0, 12)->HealthPoint = std::numeric_limits<int>::min();
    PutResource("MapData/stage0001", {1, 2, 3});
    PutResource("MapData/stage0002", data::LZ4Envelope::Encode(unknownKind));
    PutResource("MapData/stage0003", data::LZ4Envelope::Encode(strayCell));
    // This map decodes, but its grid has the wrong size: 5 by 13 cells.
    PutResource("MapData/stage0004", data::LZ4Envelope::Encode(data::StageMapData{.TheBlockDatas = {5, 13}}));
    // The table has to change here, since writing a resource cannot make one missing.
    data::DataManager::Instance().RawStageDataCollection.DataArray[4].MapFilePath = "missing";
    PutResource("MapData/stage0006", data::LZ4Envelope::Encode(negativeHealth));

    for (int index = 0; index < 6; ++index) {
        // A failed start must not call back, must log exactly one error and must hand the pointer
        // back.
        Game().StartStage(index, [] { ADD_FAILURE(); });
        Board->Frames(3);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot load MapData/"))) << index;
        EXPECT_EQ(World().TheState, State::None);
        EXPECT_TRUE(TakesPointer());
    }
}

TEST_F(StageStartTest, TheCoinBrickComesOnlyUntilTheStageIsCleared) {
    Stage.NeedCollectCoinBlock = true;
    // In the first layout only (3, 8) is on the visible board, so the swap must fall there and
    // keep its 7 hit points. The second already has a coin brick and gets no other. Once the stage
    // is cleared, even that one becomes a plain brick.
    const Layout plain{{Kind::Plain, 3, 8, 7}, {Kind::Plain, 3, 14}};
    const Layout withCoin{{Kind::Coin, 3, 8, 7}, {Kind::Plain, 4, 8}};
    for (const std::string_view expected : {kCoinBrick, "BLK001"}) {
        for (const Layout& layout : {plain, withCoin}) {
            Start(layout);
            EXPECT_EQ(At(3, 8)->DataID(), expected);
            EXPECT_EQ(HitPointsAt(3, 8), 7);
            EXPECT_LE(BricksOf(kCoinBrick).size(), 1U);
        }
        RecordWin(Stage, 1);
    }
}

TEST_F(StageStartTest, AManaBrickComesFromTheThirtyFirstStageOnAndTakesPrecedence) {
    // A chance of 1 makes the mana brick certain wherever it is allowed. With a single brick to
    // replace, coin and mana compete: index 29 gives the coin, index 30 the mana.
    Game().ManaBrickCreateProb = 1;
    Stage.NeedCollectCoinBlock = true;
    Stage.DataIndex = 29;
    Start({kBystander});
    EXPECT_EQ(At(0, 12)->DataID(), kCoinBrick);

    Stage.DataIndex = 30;
    Start({kBystander});
    EXPECT_EQ(At(0, 12)->DataID(), kManaBrick);
    // A map with its own mana brick gets no second one.
    Start({kBystander, {Kind::Mana, 4, 4}});
    EXPECT_EQ(BricksOf(kManaBrick).size(), 1U);
}

TEST_F(StageStartTest, ALargerBallStartsHigherAndAnUnknownOneIsTheDefault) {
    const Vec2 base = BoardScene::Instance().BallStartPoint;
    SelectBall("BAL002");
    EXPECT_EQ(Game().BallFirePoint, base);
    SelectBall("BAL003");
    EXPECT_FLOAT_EQ(Game().BallFirePoint.y, base.y + 0.07f);
    SelectBall("BAL999");
    EXPECT_EQ(Game().SelectedBallData.ID, "BAL001");
}

TEST_F(StageStartTest, TheKeyThatUnlocksEveryStageWorksOnlyInDevelopment) {
    for (const bool isDevelopment : {false, true}) {
        Restart({.IsDevelopment = isDevelopment});
        RecordWin(Stage, 3);
        Input::Instance().Post(Key::Space);
        Board->Frames(1);
        const auto stageCount = std::ssize(data::DataManager::Instance().RawStageDataCollection.DataArray);
        EXPECT_EQ(User().ClearedStageCount(), isDevelopment ? stageCount : 1);
        // Unlocking writes one star to every stage, so it also lowers the three recorded here.
        EXPECT_EQ(User().ClearRank(0), isDevelopment ? 1 : 3);
    }
}

}  // namespace
}  // namespace orvalin::board
