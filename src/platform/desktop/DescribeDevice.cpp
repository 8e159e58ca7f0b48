/*
 * Fills in the device record from the screen size, the locale, the system's name and an id that is
 * kept in a file.
 */
#include "platform/desktop/DescribeDevice.hpp"

#include <fmt/core.h>
#include <sys/utsname.h>

#include <random>

#include "engine/io/DiskFiles.hpp"

namespace orvalin::platform {
namespace {

// The density follows the screen's height, so a height of 640 gives 142.5 and the height in inches
// comes out the same for every screen.
constexpr float kReferenceDpi = 285;
constexpr float kReferenceHeight = 1280;
constexpr std::size_t kIdLength = 32;
constexpr std::size_t kIdLimit = 4096;

// The match is exact: a trailing newline or a capital letter makes the kept text invalid, and a
// new id is drawn in its place.
bool IsId(std::string_view text) {
    return text.size() == kIdLength && text.find_first_not_of("0123456789abcdef") == text.npos;
}

std::string InstallId(const std::string& dataFolder) {
    DiskFiles files;
    const std::string path = dataFolder + "/device-id";
    if (const std::optional<Bytes> kept = files.Read(path, kIdLimit); kept && IsId(AsText(*kept)))
        return std::string(AsText(*kept));

    // Each draw adds eight hex digits, padded with zeros, so four draws give exactly the 32
    // characters that `IsId` expects.
    std::random_device entropy;
    std::string id;
    while (id.size() < kIdLength) id += fmt::format("{:08x}", entropy());
    files.Write(path, AsBytes(id));
    return id;
}

std::string OperatingSystem() {
    utsname system{};
    if (::uname(&system) != 0) return "Unknown";
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

}  // namespace

DeviceInfo DescribeDevice(Vec2 screenSize, const Locale& locale, const std::string& dataFolder) {
    return {.ScreenSize = screenSize,
            .SafeArea = {{0, 0}, screenSize},
            .Dpi = kReferenceDpi * screenSize.y / kReferenceHeight,
            .UniqueId = InstallId(dataFolder),
            .OperatingSystem = OperatingSystem(),
            .Country = locale.Country,
            .Language = locale.Language};
}

}  // namespace orvalin::platform
