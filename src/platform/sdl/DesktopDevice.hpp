#pragma once

#include "engine/io/Device.hpp"

namespace orvalin::platform {

/// The desktop's screen saver, clipboard and opener. It needs the game's window to be open.
class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(DeviceInfo info) : _info(std::move(info)) {}

    const DeviceInfo& Info() const override { return _info; }
    void KeepScreenAwake() override;
    bool CopyToClipboard(const std::string& text) override;

private:
    bool Launch(const std::string& url) override;

    DeviceInfo _info;
};

}  // namespace orvalin::platform
