#pragma once

#include "engine/io/Device.hpp"
#include "platform/desktop/Locale.hpp"

namespace orvalin::platform {

/// The desktop as a phone with such a screen. Its id is drawn at random on the first run, and kept in the data folder.
DeviceInfo DescribeDevice(Vec2 screenSize, const Locale& locale, const std::string& dataFolder);

}  // namespace orvalin::platform
