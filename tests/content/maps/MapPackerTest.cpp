/*
 * Writes a small set of maps to a temporary folder, packs it, and decodes the resulting resources
 * to compare them with the text. Group A has five stages, group B replaces one of them, and an
 * endless block covers two turns. Pack loads the folder anew each time, so a test can change files
 * and pack again into the same output.
 */
#include <gmock/gmock.h>

#include "content/common/ContentError.hpp"
#include "content/common/ContentFiles.hpp"
#include "content/maps/MapPacker.hpp"
#include "content/maps/MapRecords.hpp"
#include "content/tables/BrickTable.hpp"
#include "data/codec/LZ4Envelope.hpp"
#include "support/TempFolder.hpp"

namespace orvalin::content {
namespace {

using ::testing::FieldsAre;
using ::testing::HasSubstr;
using ::testing::Optional;
using ::testing::ThrowsMessage;

// B7 stands at column 3, row 8, and the = signs mark the other three cells that it covers.
constexpr char kGrid[] = "9 | . . . = = . . . . . .\n8 | . . . B7 = . . . . . .\n";
constexpr char kEndlessGrid[] = "1 | 2 . . . . . . . . . .\n0 | 1 . . . . . . . . . (1)\n";

class MapPacker : public ::testing::Test {
protected:
    MapPacker() {
        for (int number = 1; number <= 5; ++number) Write("a/" + StageFileName(number), "balls 5\nstars 1 2", kGrid);
        Write("b/stage0002.txt", "balls 9\nstars 3 4\ncoin yes", kGrid);
        Write("endless/first.txt", "turns 1 2", kEndlessGrid);
    }

    void Write(const std::string& name, const std::string& header, const char* grid) {
        WriteText(_folder / name, header + '\n' + grid);
    }

    void Pack() { PackMaps(LoadMapSet(_folder.Path()), _bricks, _folder / "out"); }

    void ExpectRefusal(const std::string& message) {
        EXPECT_THAT([&] { Pack(); }, ThrowsMessage<ContentError>(HasSubstr(message)));
    }

    template <typename Record>
    Record Read(const std::string& resource) {
        const std::string bytes = ReadText(_folder / "out" / resource);
        return data::LZ4Envelope::Decode<Record>(Bytes(bytes.begin(), bytes.end())).value();
    }

    TempFolder _folder;
    data::BlockDataCollection _bricks = ReadBricks(ORVALIN_ASSETS "/tables/bricks.toml");
};

TEST_F(MapPacker, WritesWhatTheGameLoads) {
    Pack();
    const auto cells = Read<data::StageMapData>("MapData/stage0005").TheBlockDatas;
    EXPECT_EQ(cells.Width(), 11);
    EXPECT_EQ(cells.Height(), 13);
    EXPECT_THAT(cells(3, 8), Optional(FieldsAre("BLK010", 91, 3, 8, 7, true)));
    // A big brick is stored once, in the cell that names it; a cell that it merely covers stays
    // empty.
    EXPECT_FALSE(cells(4, 8));

    EXPECT_THAT(Read<data::StageDataCollection>("Tables/StagesA").DataArray.at(1),
                FieldsAre(1, "stage0002", "2", "", 5, "stage0002", 1, 2, false));
    const auto groupB = Read<data::StageDataCollection>("Tables/StagesB").DataArray;
    EXPECT_THAT(groupB.at(1), FieldsAre(1, "stage0002", "2", "", 9, "stage0002", 3, 4, true));
    // Group B has no file for stage 5, so its row is that of group A, with 5 balls.
    EXPECT_EQ(groupB.at(4).BallCount, 5);

    const auto block = Read<data::InfinityStageDataCollection>("Tables/InfinityStages").DataArray.at(0);
    EXPECT_EQ(block.TurnMax, 2);
    EXPECT_EQ(Read<data::StageMapData>("InfinityMapData/" + block.MapFilePath).TheBlockDatas(0, 1)->HealthPoint, 2);
}

TEST_F(MapPacker, AMapTakenFromGroupBLeavesItsResources) {
    Pack();
    EXPECT_TRUE(std::filesystem::exists(_folder / "out/MapData_B/stage0002"));
    // The output is not cleared between the two packs, so the second one has to remove the
    // resource itself.
    std::filesystem::remove(_folder / "b/stage0002.txt");
    Pack();
    EXPECT_FALSE(std::filesystem::exists(_folder / "out/MapData_B/stage0002"));
}

TEST_F(MapPacker, RefusesGapsStraysAndUnknownIds) {
    // Each fault is found before those that were made ahead of it.
    _bricks.DataDict.erase("BLK010");
    ExpectRefusal("stage0001.txt:4: unknown brick BLK010");
    Write("b/stage0099.txt", "balls 5\nstars 1 2", kGrid);
    ExpectRefusal("stage0099.txt: group A has no stage");
    // The first block ends with turn 2, so a block that begins at turn 4 leaves turn 3 without
    // rows.
    Write("endless/second.txt", "turns 4 5", kEndlessGrid);
    ExpectRefusal("second.txt:1: the block must begin at turn 3");
    // Group A now has six stages.
    Write("a/stage0006.txt", "balls 5\nstars 1 2", kGrid);
    ExpectRefusal("multiple of 5");
    // Stage 8 after stage 6 leaves a gap at 7, which has to be reported before the count of
    // stages.
    Write("a/stage0008.txt", "balls 5\nstars 1 2", kGrid);
    ExpectRefusal("stage0008.txt: the next stage must be stage0007.txt");
}

}  // namespace
}  // namespace orvalin::content
