/*
 * Checks how analytics events become lines of JSON, how the dependency check answers, and how
 * EventFile keeps its size. The first two tests go through the installed provider; the others
 * build an EventFile with a small limit of their own. One of these shares it between two threads
 * on the fixture's files, the other works in a real temporary folder because it needs a symbolic
 * link.
 */
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <thread>

#include "engine/io/DiskFiles.hpp"
#include "platform/local/LocalProvidersTest.hpp"
#include "platform/local/analytics/EventFile.hpp"
#include "services/Providers.hpp"
#include "support/TempFolder.hpp"

namespace orvalin::platform {
namespace {

using LocalAnalyticsTest = LocalProvidersTest;

TEST_F(LocalAnalyticsTest, WritesOneLineOfTypedValuesAnEvent) {
    BootLocally();
    // The types survive: the integer is written as 3, the real as 0.5. The line break in the text
    // is escaped, or the event would take up two lines.
    services::Providers::Instance().TheAnalytics->LogEvent(
        "won", {{"text", "a\nb"}, {"whole", std::int64_t{3}}, {"real", 0.5}});
    EXPECT_EQ(DataFile("events.jsonl"), R"({"time":"2026-03-01 10:00:00","service":"analytics","event":"won",)"
                                        R"("values":{"text":"a\nb","whole":3,"real":0.5}})"
                                        "\n");
}

TEST_F(LocalAnalyticsTest, TheReadinessCheckEndsOnAnotherThreadWithinTheFrame) {
    BootLocally();
    for (const bool isFailing : {false, true}) {
        Faults().AnalyticsCheck = isFailing;
        std::optional<bool> isAvailable;
        std::thread::id thread;
        // The callback writes to locals of this loop pass, so it has to finish before the pass
        // ends; the frame below sees to that.
        services::Providers::Instance().TheAnalytics->CheckDependencies([&](const services::DependencyStatus& status) {
            isAvailable = status.IsAvailable;
            thread = std::this_thread::get_id();
        });
        EXPECT_FALSE(isAvailable.has_value());
        Frames(1);
        EXPECT_EQ(isAvailable, !isFailing);
        EXPECT_NE(thread, std::this_thread::get_id());
    }
}

TEST_F(LocalAnalyticsTest, TheFileKeepsItsNewestWholeLinesWithinItsLimitWhileThreadsWriteToIt) {
    constexpr std::size_t kLimit = 4000;
    const std::string path = "/dev/null/events";
    EventFile file(Outside.TheFiles, Outside.TheClock, path, kLimit);
    // Neither thread takes a lock, so keeping the lines apart is left to EventFile.
    const auto writeMany = [&] {
        for (int i = 0; i < 500; ++i) file.Write("test", "many", {});
    };
    std::thread other(writeMany);
    writeMany();
    other.join();
    file.Write("test", "last", {});

    const std::string text = TextOf(path);
    // The lower bound, 1333 for a limit of 4000, shows that shortening keeps a fair part of the
    // file and does not start over from nothing.
    EXPECT_THAT(text.size(), testing::AllOf(testing::Le(kLimit), testing::Gt(kLimit / 3)));
    std::istringstream lines(text);
    std::string event;
    // parse throws on a broken line, so the loop also proves that the kept lines are whole. At the
    // end the variable holds the event of the newest one.
    for (std::string line; std::getline(lines, line);) event = nlohmann::json::parse(line).at("event");
    EXPECT_EQ(event, "last");

    FailWritesTo("events");
    LogLines.clear();
    writeMany();
    // However many of the 500 writes fail, the log gets a single line.
    EXPECT_THAT(LogLines, testing::SizeIs(1));
}

TEST_F(LocalAnalyticsTest, ShorteningTheFileNeverCopiesWhatALinkLeadsTo) {
    namespace fs = std::filesystem;
    constexpr std::size_t kLimit = 4000;
    const TempFolder folder;
    DiskFiles disk;
    const std::string outside = folder / "outside", path = folder / "data/events.jsonl";
    // Two lines of 4000 characters and their breaks make 8002 bytes, over twice the limit, so the
    // link's target is long enough to call for shortening.
    const std::string secret = std::string(kLimit, 's') + "\n" + std::string(kLimit, 'S') + "\n";
    disk.Write(outside, AsBytes(secret));
    fs::create_directory(folder / "data");
    fs::create_symlink(outside, path);

    LogLines.clear();
    EventFile(disk, Outside.TheClock, path, kLimit).Write("test", "one", {});
    // The link must not be replaced by a file, and its target must keep every byte.
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(AsText(*disk.Read(outside, kAnySize)), secret);
    EXPECT_THAT(LogLines, testing::ElementsAre(testing::HasSubstr("link")));
}

}  // namespace
}  // namespace orvalin::platform
