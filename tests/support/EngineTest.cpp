/*
 * Runs a runtime on headless back ends frame by frame, and catches the log from before its start
 * until after its end.
 */
#include "support/EngineTest.hpp"

#include <utility>

#include "engine/scene/RunFramesUntil.hpp"

namespace orvalin {

EngineTest::EngineTest()
    : _listener([this](Log::Level level, std::string_view line) {
          LogLines.emplace_back(line);
          if (level == Log::Level::Error) _errors.emplace_back(line);
      }) {
    Log::SetThreshold(Log::Level::Off);
    Restart();
}

EngineTest::~EngineTest() {
    // The runtime ends first, so that errors logged on its way out also fail the test.
    Stop();
    EXPECT_THAT(_errors, testing::IsEmpty()) << "errors were logged";
}

void EngineTest::Restart() {
    Restart(Outside.All());
}

void EngineTest::Restart(Backends backends) {
    // emplace destroys the old runtime before it builds the new one, so the two never share the
    // files at once.
    _runtime.emplace(backends, NextEnvironment, NextSettings);
}

void EngineTest::Frames(int count, float delta) {
    for (int i = 0; i < count; ++i) {
        Outside.TheClock.Advance(delta);
        _runtime->Frame(delta);
    }
}

void EngineTest::RunFor(float seconds) {
    Frames(static_cast<int>(std::ceil(seconds / kFrame)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
    return RunFramesUntil(condition, maxSeconds, [this] { Frames(1); });
}

std::vector<std::string> EngineTest::TakeErrors() {
    return std::exchange(_errors, {});
}

}  // namespace orvalin
