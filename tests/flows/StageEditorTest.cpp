#include <vector>

#include "board/game/GameManager.hpp"
#include "data/codec/Json.hpp"
#include "data/editor/EditorProtocol.hpp"
#include "flows/FlowTest.hpp"
#include "loopback/LoopbackServer.hpp"

namespace orvalin {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr char kFirstStagePath[] = "/ed1/ov3/load/orvalin/normal/0001";

/// Where the bricks stand and how strong they are. Until a stage is cleared, a coin brick stands in for a random plain
/// one, so which brick that is changes from one start to the next.
std::vector<drive::BrickState> Places(std::vector<drive::BrickState> bricks) {
    for (drive::BrickState& brick : bricks) {
        if (brick.Id == "BLK044") brick.Id = "BLK001";
    }
    return bricks;
}

class StageEditorTest : public FlowTest {
protected:
    StageEditorTest() { Set("servers.editor", Editor.Address()); }

    /// A stage of that many cells, with one plain brick.
    void Offer(std::size_t cellCount) {
        data::EditorDataProtocol stage{.TheStageInfoData = {"stage0012"}};
        auto& cells = stage.TheStageInfoData.TheGridItemDataCollection.TheGridItemDatas;
        cells.resize(cellCount);
        cells.at(8 * 11 + 3) = {.DataID = "BLK001", .HealthPoint = 42};
        Editor.Answer(kFirstStagePath, {data::Json::Encode(data::ResponseData{.TheEditorDataProtocol = stage})});
    }

    void Reload() {
        // The aiming tutorial may be in the way.
        if (!TopPopup().empty()) Game().Back();
        Game().Wait(1);
        Game().PressKey(Key::Digit8);
        Ready();
    }

    LoopbackServer Editor;
};

TEST_F(StageEditorTest, ADeveloperPlaysTheEditorsStageAndSurvivesItsFailures) {
    NextOptions.IsDevelopment = true;
    Start();
    Ready();
    const int ballCount = State().World.Balls;
    const std::vector<drive::BrickState> packaged = Places(State().World.Bricks);

    Reload();
    Offer(144);
    Reload();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("no stage"), testing::HasSubstr("not whole rows")));
    EXPECT_EQ(Places(State().World.Bricks), packaged);

    Offer(143);
    Reload();
    EXPECT_THAT(Places(State().World.Bricks), testing::Contains(drive::BrickState{"BLK001", 3, 8, 42}));
    EXPECT_EQ(State().World.Balls, ballCount);
    EXPECT_EQ(board::GameManager::Instance().StageIndex, 11);
    EXPECT_THAT(Editor.Requests(), SizeIs(3));
}

TEST_F(StageEditorTest, APlayerCannotReachIt) {
    Offer(143);
    Start();
    Ready();
    Reload();
    EXPECT_THAT(Editor.Requests(), testing::IsEmpty());
}

}  // namespace
}  // namespace orvalin
