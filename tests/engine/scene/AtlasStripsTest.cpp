/*
 * Checks the loading of numbered atlas strips, which worker threads read and decode ahead of the
 * caller that takes them. Strips are text files in memory, and a fake decoder turns each number
 * into a width, so a width tells which file a strip came from. Hooks that fail, block or sleep
 * inside reading, decoding and thread starting make the timing and the errors repeatable.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <future>
#include <system_error>

#include "engine/headless/MemoryFiles.hpp"
#include "engine/scene/AtlasStrips.hpp"

namespace orvalin {
namespace {

using testing::HasSubstr;

/// Reads the file's text as the width of a strip one pixel high; "bad" does not decode.
std::optional<Bitmap> FakeDecode(ByteView file, int /*maxSide*/) {
    // Other text has to be a number, since std::stoi throws on anything else. The pixels take four
    // bytes each.
    if (AsText(file) == "bad") return std::nullopt;
    const int width = std::stoi(std::string(AsText(file)));
    return Bitmap{width, 1, Bytes(static_cast<std::size_t>(width) * 4, 0xFF)};
}

class AtlasStripsTest : public testing::Test {
protected:
    void Put(const std::string& folder, int index, std::string_view content) {
        Files.Write(folder + "/Art/atlas" + std::to_string(index) + ".png", AsBytes(content));
    }

    // The folder "mine" is listed first, so a strip found there wins over the packaged one of the
    // same number.
    AtlasStrips Load() { return {ResourceReader(Files, {"/dev/null/mine", "/dev/null/packaged"}), FakeDecode}; }

    MemoryFiles Files;
};

TEST_F(AtlasStripsTest, StripsComeInOrderFromTheFirstFolderThatHasEachUntilOneIsMissing) {
    for (int i = 0; i < 9; ++i) Put("/dev/null/packaged", i, std::to_string(10 + i));
    Put("/dev/null/mine", 3, "3");
    // Number 9 is missing, so the count stops at nine and this strip is not reached.
    Put("/dev/null/packaged", 10, "20");

    AtlasStrips strips = Load();
    ASSERT_EQ(strips.Count(), 9u);
    std::vector<int> widths;
    for (std::size_t i = 0; i < strips.Count(); ++i) widths.push_back(strips.Take(i).Width);
    EXPECT_THAT(widths, testing::ElementsAre(10, 11, 12, 3, 14, 15, 16, 17, 18));
    // A strip can be taken once; a second take is a logic error, and an index past the count is
    // out of range.
    EXPECT_THROW(strips.Take(0), std::logic_error);
    EXPECT_THROW(strips.Take(9), std::out_of_range);
}

TEST_F(AtlasStripsTest, AMissingFirstStripOrADamagedOneIsAFileErrorThatNamesIt) {
    AtlasStrips none = Load();
    EXPECT_THAT([&] { none.Count(); }, testing::ThrowsMessage<FileError>(HasSubstr("'Art/atlas0.png' is missing")));

    Put("/dev/null/packaged", 0, "4");
    Put("/dev/null/packaged", 1, "bad");
    Put("/dev/null/packaged", 2, "6");
    AtlasStrips damaged = Load();
    EXPECT_THAT([&] { damaged.Take(1); }, testing::ThrowsMessage<FileError>(HasSubstr("'Art/atlas1.png' is damaged")));
    // The damage belongs to strip 1 alone: the strips after it can still be taken.
    EXPECT_EQ(damaged.Take(2).Width, 6);
}

TEST_F(AtlasStripsTest, AnUnreadableStripIsAFileErrorAndALoadCanBeLeftUntaken) {
    Put("/dev/null/packaged", 0, "4");
    Files.FailsToRead = [](const std::string& path) { return path.ends_with("atlas1.png"); };
    AtlasStrips unreadable = Load();
    // A strip that exists but cannot be read must not pass for the end of the list, which would
    // give a count of 1.
    EXPECT_THROW(unreadable.Count(), FileError);

    Files.FailsToRead = nullptr;
    for (int i = 0; i < 40; ++i) Put("/dev/null/packaged", i, "2");
    // Goes out of scope with its forty strips untaken, which must neither hang nor throw.
    const AtlasStrips untaken = Load();
}

TEST_F(AtlasStripsTest, NoMoreStripsAreDecodedAheadOfTheTakerThanAllowed) {
    for (int i = 0; i < 9; ++i) Put("/dev/null/packaged", i, "1");
    std::promise<void> opening;
    std::atomic<int> started = 0;
    // The decoders wait on one shared future, which a single set_value releases for them together.
    // The counter is declared before the strips and so outlives their use of it.
    const auto decode = [&started, opened = opening.get_future().share()](ByteView file, int maxSide) {
        ++started;
        opened.wait();
        return FakeDecode(file, maxSide);
    };
    AtlasStrips strips(ResourceReader(Files, {"/dev/null/packaged"}), decode, 2);
    while (started < 2) std::this_thread::yield();
    // Long enough for a third decoder to start, were it allowed to.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(started, 2);

    // This has to come before the first take, which would otherwise wait for a decoder that is
    // itself waiting here.
    opening.set_value();
    for (std::size_t i = 0; i < strips.Count(); ++i) EXPECT_EQ(strips.Take(i).Width, 1);
    EXPECT_EQ(started, 9);
}

TEST_F(AtlasStripsTest, WorkersThatCantStartLeaveTheirWorkToTheFirstAndWithoutItTheLoadFails) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "there is only ever one worker";
    for (int i = 0; i < 9; ++i) Put("/dev/null/packaged", i, "1");
    // Makes a thread starter that throws on the call after the given number of successes: with 1
    // the second start fails, with 0 the first. The count lives in the closure, so each starter
    // begins at zero.
    const auto startOnly = [](int workers) {
        return [workers, started = 0](std::function<void()> work) mutable {
            if (started++ == workers)
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            return std::thread(std::move(work));
        };
    };
    const ResourceReader reader(Files, {"/dev/null/packaged"});

    AtlasStrips strips(reader, FakeDecode, AtlasStrips::kNoLimit, startOnly(1));
    ASSERT_EQ(strips.Count(), 9u);
    for (std::size_t i = 0; i < strips.Count(); ++i) EXPECT_EQ(strips.Take(i).Width, 1);

    // With no worker at all nobody would load the strips, so the constructor passes the error on.
    EXPECT_THROW(AtlasStrips(reader, FakeDecode, AtlasStrips::kNoLimit, startOnly(0)), std::system_error);
}

TEST_F(AtlasStripsTest, ALoadLetGoOfReadsNoFurtherStrip) {
    constexpr int kStrips = 1000;
    for (int i = 0; i < kStrips; ++i) Put("/dev/null/packaged", i, "1");
    // Atomic because the hook can run on several worker threads at once.
    std::atomic<int> reads = 0;
    // A slow disk, on which reading them all takes a second.
    Files.FailsToRead = [&reads](const std::string& /*path*/) {
        ++reads;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return false;
    };
    { const AtlasStrips dropped(ResourceReader(Files, {"/dev/null/packaged"}), FakeDecode); }
    // Some strips may be read before the loader is let go, so the bound is half of them and not
    // zero.
    EXPECT_LT(reads, kStrips / 2);
}

}  // namespace
}  // namespace orvalin
