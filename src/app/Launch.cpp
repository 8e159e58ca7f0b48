/*
 * Works out from the parsed options all that a runtime starts with. The constructor builds the
 * members in the order in which Launch declares them, whatever the order of its initializer list:
 * settings and resources are checked before the data folder is locked, and the lock exists before
 * the device is described from that folder.
 */
#include "app/Launch.hpp"

#include <fmt/core.h>

#include <filesystem>

#include "app/Identity.hpp"
#include "app/SettingsReader.hpp"
#include "app/StartError.hpp"
#include "data/tables/DataAssets.hpp"
#include "platform/desktop/DescribeDevice.hpp"
#include "platform/desktop/Folders.hpp"

namespace orvalin::app {
namespace {

namespace fs = std::filesystem;

/// Enough of what each packer writes to tell a whole installation from a broken one.
constexpr const char* kEssentialResources[] = {"Art/atlas0.png",      "Art/atlas.txt",  "Tables/Blocks",
                                               "Tables/Localization", "Tables/StagesA", "MapData/stage0001",
                                               "Sounds/music.wav"};

// Gives an absolute path without a trailing slash: run in /home/p, both saves and saves/ become
// /home/p/saves. MakeEnvironment relies on this when it appends /cache.
std::string AbsoluteFolder(const fs::path& path) {
    return (fs::absolute(path) / "").parent_path();
}

std::vector<std::string> FindResourceFolders(const Options& options) {
    std::error_code unreachable;
    std::vector<std::string> folders;
    if (!options.ResourceFolder.empty()) {
        if (!fs::is_directory(options.ResourceFolder, unreachable)) {
            throw StartError(fmt::format("There is no folder '{}'; check --resources", options.ResourceFolder));
        }
        folders.push_back(AbsoluteFolder(options.ResourceFolder));
    }
    // The packaged folder goes last, so a folder from --resources is looked in first. An
    // executable in /opt/game/bin gives /opt/game/share/orvalin.
    folders.push_back(fs::path(platform::ExecutableFolder()).parent_path() / "share" / kFolderName);

    for (const char* name : kEssentialResources) {
        // Each resource may come from either folder, so a --resources folder can hold just a few
        // replacements. The error code keeps a folder that can't be read from throwing; it counts
        // as not having the file.
        const auto hasIt = [&](const fs::path& folder) { return fs::is_regular_file(folder / name, unreachable); };
        if (std::none_of(folders.begin(), folders.end(), hasIt)) {
            throw StartError(
                fmt::format("The resource '{}/{}' is missing; {}", folders.back(), name, data::kReinstall));
        }
    }
    return folders;
}

Environment MakeEnvironment(const Options& options) {
    Environment environment{.AppIdentifier = kAppIdentifier,
                            .AppVersion = kAppVersion,
                            .ResourceFolders = FindResourceFolders(options),
                            .Seed = options.Seed,
                            .IsDevelopment = options.IsDevelopment};
    // Without --data-dir the saves and the cache go to separate folders of the user. With it, the
    // cache moves inside the given folder, so that one folder holds everything.
    if (options.DataFolder.empty()) {
        environment.DataFolder = fs::path(platform::UserDataFolder()) / kFolderName;
        environment.CacheFolder = fs::path(platform::UserCacheFolder()) / kFolderName;
    } else {
        environment.DataFolder = AbsoluteFolder(options.DataFolder);
        environment.CacheFolder = environment.DataFolder + "/cache";
    }
    return environment;
}

platform::Locale ChooseLocale(const Options& options) {
    return platform::Locale::Parse(options.Locale).value_or(platform::Locale::OfSystem());
}

}  // namespace

Launch::Launch(const Options& options)
    : TheSettings(ReadSettings(options)),
      TheEnvironment(MakeEnvironment(options)),
      TheLock(TheEnvironment.DataFolder),
      TheDevice(platform::DescribeDevice(options.Size.value_or(DeviceInfo().ScreenSize), ChooseLocale(options),
                                         TheEnvironment.DataFolder)) {
    // The callback keeps this pointer, so a Launch has to stay at the address where it was built.
    // TheFiles is declared after TheLock and is therefore destroyed before the lock that its
    // callback uses.
    TheFiles.BeforeChange = [this](const std::string& path) { TheLock.RequireInPlace(path); };
}

}  // namespace orvalin::app
