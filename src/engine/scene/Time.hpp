#pragma once

#include <cstdint>

namespace orvalin {

/// The clocks of the frame loop, in seconds. Game time is real time multiplied by the time scale.
class Time {
public:
    static constexpr int kFrameRate = 70;
    static constexpr float kFixedDelta = 0.02f;
    static constexpr float kMaxDelta = 0.05f;

    static float Scale() { return Instance()._scale; }
    /// The deltas follow it from the next frame on.
    static void SetScale(float scale) { Instance()._scale = scale; }

    /// This frame's step of game time.
    static float Delta() { return Instance()._delta; }
    /// `Delta` averaged over the last few frames.
    static float SmoothDelta() { return Instance()._smoothDelta; }
    static float UnscaledDelta() { return Instance()._unscaledDelta; }

    /// Game time since the start.
    static double Now() { return Instance()._now; }
    /// The game time of the last fixed step.
    static double FixedNow() { return Instance()._fixedNow; }
    /// Real time since the start; unlike the deltas it is not capped.
    static double RealNow() { return Instance()._realNow; }

    static int FrameCount() { return Instance()._frameCount; }

    /// The most frames a second that the main loop should run.
    static int TargetFrameRate() { return Instance()._targetFrameRate; }
    static void SetTargetFrameRate(int rate) { Instance()._targetFrameRate = rate; }

private:
    friend class Runtime;

    static Time& Instance();

    void BeginFrame(float realDelta);

    /// Moves the fixed clock on by one step if one is due.
    bool TakeFixedStep();

    float _scale = 1;
    float _delta = 0;
    float _smoothDelta = 0;
    float _unscaledDelta = 0;
    double _now = 0;
    double _fixedNow = 0;
    double _realNow = 0;
    int _frameCount = 0;
    int _targetFrameRate = kFrameRate;
};

}  // namespace orvalin
