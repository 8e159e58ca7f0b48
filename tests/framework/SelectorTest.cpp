#include <bit>

#include "framework/random/SelectorExt.hpp"
#include "support/AllocationCounter.hpp"
#include "support/EngineTest.hpp"

namespace orvalin::framework {
namespace {

using SelectorTest = EngineTest;

/// The published algorithm, for an input of four bytes: the hash of a run's draw number `index`.
std::uint32_t ExpectedHash(std::uint32_t index, std::uint32_t seed = 1) {
    std::uint32_t hash = std::rotl(seed + 374761393u + 4 + (0x80000000u + index) * 3266489917u, 17) * 668265263u;
    hash = (hash ^ hash >> 15) * 2246822519u;
    hash = (hash ^ hash >> 13) * 3266489917u;
    return hash ^ hash >> 16;
}

TEST_F(SelectorTest, EachDrawHashesTheNextCounterValueAndAllocatesNothing) {
    EXPECT_EQ(Selector::RandomRange(0, 10), static_cast<int>(ExpectedHash(0) % 10));
    const AllocationCounter allocations;
    EXPECT_EQ(Selector::RandomRange(-3, 6), static_cast<int>(ExpectedHash(1) % 9) - 3);
    EXPECT_EQ(Selector::RandomRange(4, 4), 4);
    EXPECT_EQ(Selector::RandomValue(), static_cast<float>(ExpectedHash(3)) * 0x1p-32f);
    EXPECT_NEAR(Selector::RandomRange(-60.0f, 60.0f), -60 + 120.0 * ExpectedHash(4) * 0x1p-32, 1e-4);
    EXPECT_TRUE(Selector::DiceRandom(1));
    EXPECT_FALSE(Selector::DiceRandom(0));
    EXPECT_EQ(Selector::SelectOne(std::vector<int>()), 0);
    EXPECT_EQ(Selector::SelectOne(std::string_view("abcde")), "abcde"[ExpectedHash(8) % 5]);
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(SelectorTest, WithoutASeedTheClockGivesOne) {
    NextEnvironment.Seed.reset();
    Restart();
    const std::uint32_t hash = ExpectedHash(0, static_cast<std::uint32_t>(Outside.TheClock.Now()));
    EXPECT_EQ(Selector::RandomRange(0, 1'000'000), static_cast<int>(hash % 1'000'000));
}

TEST_F(SelectorTest, TheCounterSkipsTheHighestValue) {
    DrawCounter counter{0x7FFFFFFE};
    EXPECT_EQ(counter.Take(), 0x7FFFFFFE);
    EXPECT_EQ(counter.Take(), std::numeric_limits<std::int32_t>::min());
}

TEST_F(SelectorTest, AShuffleSwapsFromTheEndWithOneDrawFewerThanItems) {
    SelectorExt::ShuffleList(std::vector{1});
    std::string letters = "abcdef";
    std::string expected = letters;
    for (std::uint32_t draw = 0; draw < 5; ++draw)
        std::swap(expected[ExpectedHash(draw) % (6 - draw)], expected[5 - draw]);
    SelectorExt::ShuffleList(letters);
    EXPECT_EQ(letters, expected);
    EXPECT_EQ(Selector::RandomRange(0, 1000), static_cast<int>(ExpectedHash(5) % 1000));
}

TEST_F(SelectorTest, ThePickerReweighsWhatItPicksUntilNothingIsLeft) {
    Selector picker(
        {1, 1, 2}, [](float) { return 0.0f; }, [](std::int32_t) { return 0x80000000u; });
    std::vector<int> picks;
    for (int index = 0; picker.PickIndex(index);) picks.push_back(index);
    EXPECT_THAT(picks, testing::ElementsAre(2, 1, 0));

    picker.SetProbabilties({1, 1, 1, 1, 12});
    picker.ResetProbabilitiesToOrigin();
    int index = 0;
    EXPECT_TRUE(picker.PickIndex(index));
    EXPECT_EQ(index, 4);
}

}  // namespace
}  // namespace orvalin::framework
