#pragma once

#include <vector>

#include "engine/io/Device.hpp"

namespace orvalin {

/// A device that keeps what it is handed in place of passing it to a desktop.
class VirtualDevice final : public Device {
public:
    DeviceInfo Facts{
        .UniqueId = "0123456789abcdef0123456789abcdef", .OperatingSystem = "Virtual", .Country = "US", .Language = 10};
    std::vector<std::string> OpenedUrls;
    std::string Clipboard;

    const DeviceInfo& Info() const override { return Facts; }
    void KeepScreenAwake() override {}
    bool CopyToClipboard(const std::string& text) override {
        Clipboard = text;
        return true;
    }

private:
    bool Launch(const std::string& url) override {
        OpenedUrls.push_back(url);
        return true;
    }
};

}  // namespace orvalin
