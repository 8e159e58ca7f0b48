#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/headless/HeadlessBackends.hpp"

namespace orvalin {

/// A fresh runtime on the headless back ends. An error in the log fails the test unless the test takes it.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / Time::kFrameRate;

    EngineTest();
    ~EngineTest() override;

    /// Ends the runtime as a kill would, and starts another on the same files, clock and device.
    void Restart();
    /// The same on other back ends, which must last until `Stop` or the end of the test's fixture.
    void Restart(Backends backends);
    void Stop() { _runtime.reset(); }

    /// The wall clock moves along with the frames.
    void Frames(int count, float delta = kFrame);
    void RunFor(float seconds);

    /// Runs frames until the condition holds, and tells whether it did in time.
    bool RunUntil(const std::function<bool()>& condition, float maxSeconds = 60);

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();

    HeadlessBackends Outside;
    /// What the next runtime starts with.
    Environment NextEnvironment = HeadlessBackends::MakeEnvironment(ORVALIN_RESOURCES);
    Settings NextSettings;
    /// Every line logged, at any level.
    std::vector<std::string> LogLines;

private:
    std::vector<std::string> _errors;
    Log::Listener _listener;
    std::optional<Runtime> _runtime;
};

}  // namespace orvalin
