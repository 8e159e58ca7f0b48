#pragma once

#include <string>
#include <string_view>

#include "engine/core/Rect.hpp"

namespace orvalin {

/// What the game may know of the device. None of it changes during a run: a resized window only scales the picture.
struct DeviceInfo {
    Vec2 ScreenSize{720, 1280};
    /// In screen pixels from the lower left.
    Rect SafeArea{{0, 0}, {720, 1280}};
    float Dpi = 285;
    /// Random, and the same for as long as the data folder lasts.
    std::string UniqueId;
    std::string OperatingSystem;
    /// An ISO country code, or empty when unknown.
    std::string Country;
    /// A language number of the text tables, or -1 when unknown.
    int Language = -1;
};

/// The device and the operating system's hand-offs.
class Device {
public:
    static Device& Instance();
    virtual ~Device() = default;

    virtual const DeviceInfo& Info() const = 0;
    virtual void KeepScreenAwake() = 0;
    virtual bool CopyToClipboard(const std::string& text) = 0;

    /// Hands an http or https address to the system's opener; anything else is refused.
    bool OpenUrl(const std::string& url) { return IsWebAddress(url) && Launch(url); }

    /// Whether the text is an http or https address with a host and without spaces or control characters.
    static bool IsWebAddress(std::string_view url);

private:
    virtual bool Launch(const std::string& url) = 0;
};

}  // namespace orvalin
