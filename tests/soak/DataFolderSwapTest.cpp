// Two copies of the game, one data folder path, and the folder replaced under the first.

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/io/DiskFiles.hpp"
#include "soak/DriverProcess.hpp"
#include "soak/Finding.hpp"
#include "support/TempFolder.hpp"

namespace orvalin::soak {
namespace {

namespace fs = std::filesystem;

TEST(DataFolderSwapTest, TheFirstCopyStopsRatherThanWriteOverTheSecondsFiles) {
    const TempFolder folder;
    const fs::path data = folder / "data";
    fs::create_directory(folder / "first");
    fs::create_directory_symlink(folder / "first", data);
    DriverProcess first(ORVALIN_DRIVE, data);
    first.Ask("ready");

    // The link now leads to another folder, which a second copy locks and fills.
    fs::remove(data);
    fs::create_directory(folder / "second");
    fs::create_directory_symlink(folder / "second", data);
    DriverProcess(ORVALIN_DRIVE, data).Ask("ready");
    const auto contentOf = [&](const char* name) { return DiskFiles().Read(folder / "second" / name, kAnySize); };
    const auto save = contentOf("upd"), preferences = contentOf("preferences.json");
    ASSERT_TRUE(save && preferences);

    // Closing the tutorial, pausing and switching the sound off writes the preferences.
    for (const char* command : {"back", "ready", "back", "ready"}) first.Ask(command);
    EXPECT_THAT(
        [&] {
            first.Ask("tap UIGamePausePopupPanel/SFXToggle");
            first.Ask("frames 2");
        },
        testing::ThrowsMessage<Finding>(testing::HasSubstr("moved or replaced")));
    EXPECT_EQ(contentOf("upd"), save);
    EXPECT_EQ(contentOf("preferences.json"), preferences);
}

}  // namespace
}  // namespace orvalin::soak
