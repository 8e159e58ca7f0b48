/*
 * Builds `Launch` in the test's own process and checks what it makes of the options: the
 * environment, the device, the settings and guarded access to files. `Parse` takes arguments
 * through the real parser, while tests that need only a data folder fill in `Options` directly.
 * What must outlast a run is checked by building a second `Launch` on the same folder.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "app/Launch.hpp"
#include "engine/headless/VirtualClock.hpp"
#include "engine/io/DiskFiles.hpp"
#include "platform/local/analytics/EventFile.hpp"
#include "support/TempFolder.hpp"

namespace orvalin::app {
namespace {

// The first entry takes the place of the program's name. The other pointers borrow from
// `arguments`, which outlives the call.
Options Parse(const std::vector<std::string>& arguments) {
    std::vector<const char*> argv{"orvalin-drive"};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    return ParseOptions(Program::Driver, static_cast<int>(argv.size()), argv.data()).value();
}

TEST(LaunchTest, TheOptionsReachTheEnvironmentAndTheDevice) {
    const TempFolder folder;
    // The values sit at edges: the seed is the largest that 32 bits hold, the date is a leap day,
    // and the data folder ends in a slash that must be gone from the result.
    const Options options =
        Parse({"--data-dir", folder / "data/", "--size", "1440x2560", "--seed", "4294967295", "--locale", "ko_KR",
               "--resources", folder.Path(), "--dev", "--now", "2028-02-29T23:59:58"});
    const Launch launch(options);
    EXPECT_EQ(options.Now, (DateTime{2028, 2, 29, 23, 59, 58}.ToTicks()));
    EXPECT_EQ(launch.TheEnvironment.DataFolder, folder / "data");
    EXPECT_EQ(launch.TheEnvironment.CacheFolder, folder / "data/cache");
    // The order counts: the folder given comes ahead of the default one.
    EXPECT_THAT(launch.TheEnvironment.ResourceFolders,
                testing::ElementsAre(folder.Path(), testing::EndsWith("/share/orvalin")));
    EXPECT_EQ(launch.TheEnvironment.Seed, 4294967295u);
    EXPECT_TRUE(launch.TheEnvironment.IsDevelopment);
    EXPECT_EQ(launch.TheDevice.SafeArea.Size(), Vec2(1440, 2560));
    EXPECT_EQ(launch.TheDevice.Dpi, 570);
    EXPECT_EQ(launch.TheDevice.Country, "KR");
}

TEST(LaunchTest, AssignmentsHoldOverTheFileAndTheFileOverTheDefaults) {
    const TempFolder folder;
    DiskFiles().Write(folder / "s.toml",
                      AsBytes("ads.banner = true\n[servers]\ngame = 'http://a'\nbanner = 'http://b'"));
    // The assignments stand before the file and still win, so precedence does not follow the order
    // of the arguments. Of two for the same key the later holds, and only the first `=` divides
    // key from value, as the address contains another.
    const Launch launch(Parse({"--data-dir", folder.Path(), "--set", "servers.game=", "--set",
                               "servers.game=http://c?x=1,2", "--settings", folder / "s.toml"}));
    EXPECT_EQ(launch.TheSettings.Text("servers.game"), "http://c?x=1,2");
    EXPECT_EQ(launch.TheSettings.Text("servers.banner"), "http://b");
    EXPECT_TRUE(launch.TheSettings.Flag("ads.banner"));
    // Set by neither the file nor an assignment, so this is the default.
    EXPECT_EQ(launch.TheSettings.Number("servers.banner_port"), 8088);
}

TEST(LaunchTest, TheDeviceIdLastsAsLongAsItsDataFolder) {
    const TempFolder folder;
    // The `Launch` is gone when the call returns, so the next one can know the id only from the
    // disk. The result is a copy, which outlives it.
    const auto idIn = [&](const char* name) { return Launch({.DataFolder = folder / name}).TheDevice.UniqueId; };
    const std::string id = idIn("first");
    EXPECT_EQ(idIn("first"), id);
    EXPECT_NE(idIn("second"), id);

    // A damaged id is replaced by a well-formed one of 32 hexadecimal digits, and the start goes
    // on.
    DiskFiles().Write(folder / "first/device-id", AsBytes("damaged"));
    EXPECT_THAT(idIn("first"), testing::MatchesRegex("[0-9a-f]{32}"));
}

TEST(LaunchTest, NothingIsWrittenIntoAFolderThatReplacedTheDataFolder) {
    namespace fs = std::filesystem;
    const TempFolder folder;
    fs::create_directory(folder / "first");
    // The data folder is reached through a link, so the path can be led elsewhere while `launch`
    // is still open.
    fs::create_directory_symlink(folder / "first", folder / "data");
    Launch launch({.DataFolder = folder / "data"});
    const std::string save = launch.TheEnvironment.DataFolder + "/upd";
    launch.TheFiles.Write(save, AsBytes("first"));

    // Once the path leads to another folder, another copy of the game may be using it.
    for (const bool isRenamed : {false, true}) {
        SCOPED_TRACE(isRenamed ? "renamed away" : "link re-pointed");
        // Made again in each pass, since the pass removes it at its end.
        fs::create_directory(folder / "second");
        DiskFiles().Write(folder / "second/upd", AsBytes("second"));
        fs::remove(folder / "data");
        if (isRenamed) {
            // Nothing exists at `gone`, so here the path leads nowhere, whereas the other pass
            // leads it to a real folder with a save.
            fs::create_directory_symlink(folder / "gone", folder / "data");
        } else {
            fs::create_directory_symlink(folder / "second", folder / "data");
        }
        for (const auto& change : std::initializer_list<std::function<void()>>{
                 [&] { launch.TheFiles.Write(save, AsBytes("first again")); },
                 [&] { launch.TheFiles.Append(save, AsBytes("!")); }, [&] { launch.TheFiles.Remove(save); }}) {
            EXPECT_THAT(change, testing::ThrowsMessage<FatalError>(testing::HasSubstr("moved or replaced")));
        }
        // An event, perhaps from another thread, is only lost.
        platform::EventFile(launch.TheFiles, VirtualClock(), launch.TheEnvironment.DataFolder + "/events.jsonl")
            .Write("test", "event", {});
        // Read through a separate `DiskFiles`, so the check does not depend on the guarded access
        // under test.
        EXPECT_EQ(AsText(*DiskFiles().Read(folder / "second/upd", kAnySize)), "second");
        EXPECT_FALSE(fs::exists(folder / "second/events.jsonl"));
        fs::remove_all(folder / "second");
    }
    // The refused changes did not reach the first folder either.
    EXPECT_EQ(AsText(*DiskFiles().Read(folder / "first/upd", kAnySize)), "first");
    // What lies outside the data folder is not its concern.
    launch.TheFiles.Write(folder / "elsewhere", AsBytes("free"));
}

}  // namespace
}  // namespace orvalin::app
