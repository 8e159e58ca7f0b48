#pragma once

#include "engine/headless/BlockText.hpp"
#include "engine/headless/MemoryFiles.hpp"
#include "engine/headless/NullGraphics.hpp"
#include "engine/headless/OfflineWeb.hpp"
#include "engine/headless/SilentAudio.hpp"
#include "engine/headless/VirtualClock.hpp"
#include "engine/headless/VirtualDevice.hpp"
#include "engine/scene/Runtime.hpp"

namespace orvalin {

/// An outside world without a window, sound, network or lasting files, for tests, benchmarks and the bot.
struct HeadlessBackends {
    VirtualClock TheClock;
    MemoryFiles TheFiles;
    OfflineWeb TheWeb;
    SilentAudio TheAudio;
    VirtualDevice TheDevice;
    NullGraphics TheGraphics;
    BlockText TheText;

    Backends All() { return {TheClock, TheFiles, TheWeb, TheAudio, TheDevice, TheGraphics, TheText}; }

    /// Its data and cache folders are not on the disk, so they start empty.
    static Environment MakeEnvironment(std::string resourceFolder, std::uint32_t seed = 1) {
        return {.AppIdentifier = "net.tandril.orvalin",
                .AppVersion = "1.0.0",
                .DataFolder = "/dev/null/data",
                .CacheFolder = "/dev/null/cache",
                .ResourceFolders = {std::move(resourceFolder)},
                .Seed = seed};
    }
};

}  // namespace orvalin
