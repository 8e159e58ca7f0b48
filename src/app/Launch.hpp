#pragma once

#include "app/Options.hpp"
#include "engine/io/Device.hpp"
#include "engine/io/DiskFiles.hpp"
#include "engine/io/Environment.hpp"
#include "engine/io/Settings.hpp"
#include "platform/desktop/DataFolderLock.hpp"

namespace orvalin::app {

/// What a runtime starts with, worked out from the options. It holds the data folder for as long as it lives, and its
/// files write into that folder only while its path still leads there.
struct Launch {
    /// Throws, with one line for the player, when the settings, the resources or the data folder can't be used.
    explicit Launch(const Options& options);

    Settings TheSettings;
    Environment TheEnvironment;
    platform::DataFolderLock TheLock;
    DeviceInfo TheDevice;
    DiskFiles TheFiles;
};

}  // namespace orvalin::app
