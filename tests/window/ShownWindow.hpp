#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace orvalin {

/// What the X server shows of a window, as red, green and blue, row by row.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<std::array<std::uint8_t, 3>> Pixels;
};

/// The window that SDL's OpenGL context draws into, as the X server has it; asked and changed over SDL's own
/// connection, so that all the game has sent comes first.
class ShownWindow {
public:
    /// Of the window whose OpenGL context is current; throws when there is none on X11.
    ShownWindow();
    ~ShownWindow();
    ShownWindow(const ShownWindow&) = delete;
    ShownWindow& operator=(const ShownWindow&) = delete;

    Picture Capture();
    /// At once, before the game reads of it.
    void Resize(int width, int height);
    /// Puts another window over part of it, or takes it away.
    void Cover(bool isCovered);

private:
    struct Handles;
    std::unique_ptr<Handles> _handles;
};

}  // namespace orvalin
