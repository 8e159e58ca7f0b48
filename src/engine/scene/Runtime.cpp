/*
 * Drives the frame loop and resolves the static `Instance` lookups through the calling thread's
 * runtime. The constructor publishes the runtime in a thread-local pointer, and the destructor
 * clears it last, so that teardown can still reach it. `Frame` runs its steps in a fixed order, on
 * which routines, late updates and drawing depend, while `SetPaused` and `Quit` call a snapshot of
 * the live components.
 */
#include "engine/scene/Runtime.hpp"

#include "engine/anim/Tween.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/Audio.hpp"
#include "engine/io/Clock.hpp"
#include "engine/io/Device.hpp"
#include "engine/io/Dispatcher.hpp"
#include "engine/io/Preferences.hpp"
#include "engine/io/TextRasterizer.hpp"
#include "engine/io/Web.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/scene/Input.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/scene/Scheduler.hpp"
#include "engine/ui/Canvas.hpp"

namespace orvalin {
namespace {

constinit thread_local Runtime* current = nullptr;

constexpr double kFlushRetrySeconds = 1;

}  // namespace

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("no runtime exists on this thread");
    return *current;
}

SingletonStore& SingletonStore::Current() {
    return Runtime::Current()._singletons;
}
Time& Time::Instance() {
    return Runtime::Current()._time;
}
Settings& Settings::Instance() {
    return Runtime::Current()._settings;
}
const Environment& Environment::Instance() {
    return Runtime::Current()._environment;
}
Clock& Clock::Instance() {
    return Runtime::Current().Outside().TheClock;
}
Files& Files::Instance() {
    return Runtime::Current().Outside().TheFiles;
}
Web& Web::Instance() {
    return Runtime::Current().Outside().TheWeb;
}
Audio& Audio::Instance() {
    return Runtime::Current().Outside().TheAudio;
}
Device& Device::Instance() {
    return Runtime::Current().Outside().TheDevice;
}
Graphics& Graphics::Instance() {
    return Runtime::Current().Outside().TheGraphics;
}
TextRasterizer& TextRasterizer::Instance() {
    return Runtime::Current().Outside().TheText;
}
Preferences& Preferences::Instance() {
    return *FindSingleton<Preferences>();
}

Runtime::Runtime(Backends backends, Environment environment, Settings settings)
    : _backends(backends), _environment(std::move(environment)), _settings(std::move(settings)) {
    if (current) throw std::logic_error("this thread has a runtime already");
    _singletons.Adopt(std::make_unique<Preferences>(backends.TheFiles, _environment.DataFolder + "/preferences.json"));
    // Set last: if a line above throws, no destructor runs, and `current` would be left pointing
    // at a dead runtime.
    current = this;
}

Runtime::~Runtime() {
    // Routines go first, while all that their locals refer to still exists.
    Scheduler::Instance().StopRoutines();
    Scenes::Instance().TearDown();
    _singletons.Clear();
    current = nullptr;
}

void Runtime::Frame(float realDelta, bool draw) {
    Scheduler& scheduler = Scheduler::Instance();
    Scenes& scenes = Scenes::Instance();

    _time.BeginFrame(realDelta);
    scenes.FinishLoads();
    Input::Instance().BeginFrame();
    _backends.TheWeb.Poll();
    Dispatcher::Instance().Drain();
    scheduler.RunStarts();
    while (_time.TakeFixedStep()) scheduler.RunRoutines(Wait::Kind::FixedStep);
    scheduler.RunUpdates(_time._delta);
    scheduler.RunRoutines(Wait::Kind::Frame);
    Tween::StepAll();
    scheduler.RunStarts();
    scheduler.RunAnimation(_time._delta);
    scheduler.RunLateUpdates(_time._delta);
    // Comes before the draw, so that objects doomed during the steps above are gone from the
    // picture. Those doomed by the end-of-frame routines below miss this call.
    scenes.FinishDestruction();
    Canvas::FollowCamera();
    FlushPreferences();
    if (draw) SceneRenderer::Instance().Draw();
    // Runs even when nothing is drawn, so that routines waiting for the end of the frame go on
    // either way.
    scheduler.RunRoutines(Wait::Kind::EndOfFrame);
}

void Runtime::FlushPreferences() {
    if (_time._realNow < _nextPreferencesFlush) return;
    // Only a failure sets the next try: one at real time 12 holds off further tries until 13,
    // while after a success the next frame flushes again.
    if (!Preferences::Instance().Flush()) _nextPreferencesFlush = _time._realNow + kFlushRetrySeconds;
}

// Gathers handles before anything is called, because a callback may change the tree, which
// `ForEach` forbids during a visit. Callers test each handle again, as an earlier callback may
// have destroyed its component.
std::vector<Handle<Component>> Runtime::LiveComponents() {
    std::vector<Handle<Component>> live;
    Scenes::Instance().Root().ForEach<Component>([&](Component& component) {
        if (component.IsLive()) live.emplace_back(component);
    });
    return live;
}

void Runtime::SetPaused(bool isPaused) {
    // The flag changes before the callbacks, so `IsPaused` gives them the new state. Setting the
    // same state again tells nobody.
    if (std::exchange(_isPaused, isPaused) == isPaused) return;
    if (isPaused) Input::Instance().Post({PointerInput::Kind::Cancel});
    for (const Handle<Component>& component : LiveComponents()) {
        if (component) Log::Guard([&] { component->AppPaused(isPaused); });
    }
}

void Runtime::Quit() {
    for (const Handle<Component>& component : LiveComponents()) {
        if (component) Log::Guard([&] { component->AppQuitting(); });
    }
    // Comes after the callbacks to include what they stored, and ignores the retry delay of
    // `FlushPreferences`.
    Preferences::Instance().Flush();
}

}  // namespace orvalin
