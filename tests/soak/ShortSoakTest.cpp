// A taste of what scripts/soak does at length.

#include <gmock/gmock.h>

#include "soak/KillTrial.hpp"
#include "soak/RandomPlayer.hpp"
#include "support/TempFolder.hpp"

namespace orvalin::soak {
namespace {

class ShortSoakTest : public testing::Test {
protected:
    ShortSoakTest() { Log::SetThreshold(Log::Level::Off); }

    TempFolder Folder;
};

TEST_F(ShortSoakTest, RandomPlayFindsNothingAndGetsAround) {
    constexpr int kSeeds = 4;
    constexpr int kFrames = 8000;
    Coverage coverage;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        // Not below `Folder`, so that a failure's script outlasts the test.
        const std::string folder = fmt::format("{}-seed-{}", Folder.Path().string(), seed);
        RandomPlayer(seed, folder, coverage).Play(kFrames);
        std::filesystem::remove_all(folder);
    }
    EXPECT_LT(Coverage::Missed(coverage.Popups).size(), coverage.Popups.size() / 2);
}

TEST_F(ShortSoakTest, KillsLoseNoPurchase) {
    const KillTally tally = RunKillTrial(ORVALIN_DRIVE, Folder / "kills", /*kills=*/8, /*seed=*/1);
    EXPECT_GT(tally.Purchases, 0);
}

}  // namespace
}  // namespace orvalin::soak
