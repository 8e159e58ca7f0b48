/*
 * Carries out script lines on the game and records them so that they can be replayed. Do writes a
 * line, tries it as one of its own commands or as a shortcut, hands it to the driver if it is
 * neither, and then checks for logged errors and broken invariants. RunUntil records a wait of
 * unknown length as a plain "frames" line. "start" has to come first, as it creates the driver
 * that other commands need; a later one replaces the driver but keeps the saves, the clock and the
 * frame count.
 */
#include "soak/ScriptedGame.hpp"

#include <algorithm>
#include <filesystem>

#include "data/constant/Layout.hpp"
#include "drive/Arguments.hpp"
#include "drive/Protocol.hpp"
#include "engine/io/Settings.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/scene/Time.hpp"
#include "platform/local/LocalFaults.hpp"
#include "soak/Finding.hpp"
#include "soak/Invariants.hpp"
#include "soak/PretendServers.hpp"
#include "soak/Shortcuts.hpp"

namespace orvalin::soak {
namespace {

using drive::Arguments;

// This and kWideScreen are not faults of the platform. They join its names in _faults so that
// kExplainedErrors can refer to them.
constexpr char kNetworkFault[] = "network";
constexpr char kWideScreen[] = "wide_screen";
constexpr char kNetworkError[] = "The network is down";

/// The errors that the game is right to log: the fault or circumstance, and a part of the line.
constexpr std::pair<std::string_view, std::string_view> kExplainedErrors[] = {
    {kNetworkFault, kNetworkError},
    {kWideScreen, "찌그러트리자"},
    {kWideScreen, "scaleFactor"},
    {"ad_start", "The ad mediation failed to initialize"},
    {"analytics_check", "Analytics stay off"},
};

// Both halves must match: "Analytics stay off" is explained while analytics_check is in the list,
// and is a finding without it.
bool IsExplained(std::string_view error, std::string_view faults) {
    return std::any_of(std::begin(kExplainedErrors), std::end(kExplainedErrors), [&](const auto& known) {
        return faults.find(known.first) != faults.npos && error.find(known.second) != error.npos;
    });
}

std::ofstream StartAfresh(const std::string& folder) {
    // Deletes everything in the folder, so whatever a caller needs from there must be read
    // beforehand.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return std::ofstream(folder + "/script.txt");
}

/// Takes effect with the next line's first frame, and so together with that line's input.
void Post(Arguments& arguments) {
    const std::string_view what = arguments.Word();
    if (what == "back") return Input::Instance().Post(Key::Back);
    const auto kind = what == "press" ? PointerInput::Kind::Press : PointerInput::Kind::Release;
    Input::Instance().Post(PointerInput{kind, arguments.Point()});
}

}  // namespace

ScriptedGame::ScriptedGame(const std::string& folder)
    : _options{.DataFolder = folder + "/data"},
      _script(StartAfresh(folder)),
      _listener([this](Log::Level level, std::string_view line) {
          // Only remembers the error, and leaves it to Check to throw once the line is done. The
          // first one is kept, since later ones may follow from it.
          if (level == Log::Level::Error && !_firstError && !IsExplained(line, _faults)) _firstError = line;
      }) {
    _network.Answer = PretendServers::Answer;
}

void ScriptedGame::Do(const std::string& line) {
    // std::endl flushes, so the script holds this line even if carrying it out crashes the game.
    _script << line << std::endl;
    if (!DoOwn(line)) {
        const std::string answer = drive::Answer(_driver.value(), line);
        // A failed answer is accepted if the game has quit, as the line itself may have ended it.
        Require(answer.starts_with(R"({"ok":true)") || !IsRunning(), "'{}' was answered with {}", line, answer);
    }
    Check();
}

void ScriptedGame::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    // The count is only known afterwards. Should the game crash meanwhile, the script ends with enough frames.
    const std::streampos lineStart = _script.tellp();
    // The width of 6 gives both versions of the line the same length, so the second overwrites the
    // first exactly: "2000" and "37" both fill six places. A maxFrames above 999999 would break
    // this.
    _script << fmt::format("frames {:6}", maxFrames) << std::endl;
    int count = 0;
    // The condition is asked before each frame and never after the game has quit. If it holds at
    // once, no frame passes.
    for (; count < maxFrames && IsRunning() && !condition(); ++count) _driver->Frames(1);
    _script.seekp(lineStart) << fmt::format("frames {:6}", count) << std::endl;
    Check();
}

std::int64_t ScriptedGame::FrameCount() const {
    // With 500 frames from earlier starts and 300 in this one it gives 800, which Kill then stores
    // as the earlier frames.
    return _earlierFrames + (_driver ? Time::FrameCount() : 0);
}

bool ScriptedGame::DoOwn(const std::string& line) {
    Arguments arguments(line);
    const std::string_view command = arguments.Word();
    if (command == "start") {
        Start(arguments);
    } else if (command == "quit") {
        _driver.value().Quit();
    } else if (command == "faults") {
        const std::string_view names = arguments.Word();
        // Replaces the whole set of faults, and throws if the names cannot be parsed.
        platform::LocalFaults::Instance() = platform::LocalFaults::Parse(names).value();
        // Names are only ever added: "ad_start" and then "purchase" leave both in the text, where
        // IsExplained searches for parts.
        if (_faults.find(names) == _faults.npos) _faults += names;
    } else if (command == "network") {
        SetNetwork(arguments);
    } else if (command == "set") {
        const std::string key(arguments.Word());
        Settings::Instance().Set(key, std::string(arguments.Word()));
    } else if (command == "post") {
        Post(arguments);
    } else if (command == "wheel") {
        const Vec2 point = arguments.Point();
        _driver.value().Scroll(point, static_cast<float>(arguments.Number(-1000, 1000)));
    } else if (command == "draw") {
        SceneRenderer::Instance().Draw();
    } else if (command == "rest") {
        Rest();
    } else {
        return TakeShortcut(command, arguments);
    }
    return true;
}

void ScriptedGame::Start(Arguments& arguments) {
    // Must come first, because it takes the clock over from the old driver and clears _faults,
    // which the screen's shape may fill again below.
    Kill();
    _options.Seed = arguments.Count();
    _options.Locale = arguments.Word();
    _options.Size = arguments.Point();
    // Compares width to height with the reference ratio, multiplied crosswise to avoid a division.
    if (_options.Size->x * Constant::ReferenceHeight > _options.Size->y * Constant::ReferenceWidth)
        _faults = kWideScreen;
    _options.Assignments.clear();
    if (arguments.Word() == "online") _options.Assignments = PretendServers::Assignments();
    _driver.emplace(_options, drive::Rendering::Blank, &_network);
}

void ScriptedGame::Kill() {
    if (!_driver) return;
    // This and the clock have to be read while the driver still exists.
    _earlierFrames = FrameCount();
    _options.Now = _driver->Now();
    _driver.reset();
    // Growth is measured within one run of the game, so the next "rest" sets a new baseline.
    _firstCensus.reset();
    _faults.clear();
    _network.Answer = PretendServers::Answer;
}

void ScriptedGame::SetNetwork(Arguments& arguments) {
    _network.Answer = PretendServers::Answer;
    if (arguments.Word() == "down") {
        // Replies with the very text that kExplainedErrors looks for; change them together.
        _network.Answer = [](const WebRequest&) { return WebReply{kNetworkError}; };
        if (_faults.find(kNetworkFault) == _faults.npos) _faults += kNetworkFault;
    }
    _network.DelayFrames = arguments.Count();
}

void ScriptedGame::Rest() {
    CheckMenuAtRest();
    _lastCensus = Census::Take();
    // The first rest is compared with itself and passes; later ones are held against it.
    if (!_firstCensus) _firstCensus = _lastCensus;
    _lastCensus.RequireNoGrowthSince(*_firstCensus);
}

void ScriptedGame::Check() {
    if (_firstError) throw Finding("the game logged the error: " + *_firstError);
    if (IsRunning()) CheckInvariants();
}

}  // namespace orvalin::soak
