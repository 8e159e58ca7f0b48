#pragma once

#include <functional>

#include "FrameRecorder.hpp"
#include "app/Launch.hpp"
#include "engine/headless/HeadlessBackends.hpp"
#include "engine/io/DiskFiles.hpp"
#include "platform/sdl/GameWindow.hpp"
#include "platform/text/PangoText.hpp"
#include "support/TempFolder.hpp"

namespace orvalin::bench {

/// The real game, with real fonts, textures and files, that draws and times every frame.
class TimedGame {
public:
    /// In microseconds of processor time.
    struct FrameCost {
        double Logic = 0;
        /// Turning the scene into triangles, which includes setting and rasterising new texts.
        double Scene = 0;

        double Total() const { return Logic + Scene; }
    };

    static constexpr float kFrameSeconds = 1.0f / Time::kFrameRate;

    /// Starts at the title, as a returning player who has cleared that many stages, and sees no ads and no greeting.
    /// In a window, at its size, each frame is shown there; otherwise it is only recorded.
    explicit TimedGame(int clearedStages = 0, std::string locale = "en_US", platform::GameWindow* window = nullptr);

    /// A frame that took `seconds`, by the virtual clock too.
    FrameCost Frame(float seconds = kFrameSeconds);

    // Each runs frames, and returns the total cost of the worst.

    double RunFor(double seconds);
    /// Throws if the condition does not come to hold.
    double RunUntil(const std::function<bool()>& condition);
    /// Until the game waits for the player.
    double RunUntilReady();
    /// From the menu; stages count from 1.
    double EnterStage(int stage);

    FrameRecorder& Screen() { return _screen; }
    /// How many frames the window has shown; a frame the same as the one before is not.
    int ShownCount() const { return _shown; }
    /// How many files have been written and synced so far.
    int WriteCount() const { return _disk.Writes; }

private:
    struct CountingDisk final : DiskFiles {
        int Writes = 0;

        void Write(const std::string& path, ByteView content) override {
            ++Writes;
            DiskFiles::Write(path, content);
        }
    };

    TempFolder _folder;
    app::Launch _launch;
    HeadlessBackends _virtual;
    CountingDisk _disk;
    FrameRecorder _screen;
    platform::GameWindow* _window;
    int _shown = 0;
    platform::PangoText _text;
    std::optional<Runtime> _runtime;
};

}  // namespace orvalin::bench
