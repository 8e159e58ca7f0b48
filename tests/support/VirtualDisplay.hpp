#pragma once

#include <sys/types.h>

#include <string>

namespace orvalin {

/// An X server of its own, on a free display number, for a test that opens a real window: Xvfb, which draws into
/// memory. It ends with the object.
class VirtualDisplay {
public:
    static bool IsInstalled();

    /// Throws when the server does not start.
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// Such as ":3", for DISPLAY.
    const std::string& Name() const { return _name; }

private:
    pid_t _server = 0;
    std::string _name;
};

}  // namespace orvalin
