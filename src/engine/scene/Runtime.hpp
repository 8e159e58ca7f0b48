#pragma once

#include "engine/io/Environment.hpp"
#include "engine/io/Settings.hpp"
#include "engine/scene/Singleton.hpp"
#include "engine/scene/Time.hpp"

namespace orvalin {

class Audio;
class Clock;
class Component;
class Device;
class Files;
class Graphics;
class TextRasterizer;
class Web;

/// The outside world, which must outlive the runtime.
struct Backends {
    Clock& TheClock;
    Files& TheFiles;
    Web& TheWeb;
    Audio& TheAudio;
    Device& TheDevice;
    Graphics& TheGraphics;
    TextRasterizer& TheText;
};

/// One running game: the frame loop and the owner of every scene object and singleton. A thread has at most one at a
/// time; once it is destroyed, the next starts from nothing.
class Runtime {
public:
    static Runtime& Current();

    Runtime(Backends backends, Environment environment, Settings settings);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Runs one frame that took `realDelta` seconds. Drawing is optional, and never changes the game.
    void Frame(float realDelta, bool draw = false);

    /// Tells the live components when the app goes to the background or comes back.
    void SetPaused(bool isPaused);
    bool IsPaused() const { return _isPaused; }

    /// Asks the main loop to end after this frame.
    void RequestQuit() { _isQuitRequested = true; }
    bool IsQuitRequested() const { return _isQuitRequested; }

    /// The orderly end, after the last frame: the live components may save. Skipping it is like being killed.
    void Quit();

    const Backends& Outside() const { return _backends; }

private:
    friend class Settings;
    friend class SingletonStore;
    friend class Time;
    friend struct Environment;

    static std::vector<Handle<Component>> LiveComponents();
    void FlushPreferences();

    Backends _backends;
    Environment _environment;
    Settings _settings;
    Time _time;
    SingletonStore _singletons;
    double _nextPreferencesFlush = 0;
    bool _isPaused = false;
    bool _isQuitRequested = false;
};

}  // namespace orvalin
