/*
 * Turns a line of text into a call on the driver, and the outcome into a line of JSON. `Answer`
 * takes the first word as the command, has `Parse` read the arguments into an action, checks that
 * nothing is left over, and only then runs it. Errors become answers with "ok" false, except for a
 * `FatalError`, which goes on to the caller.
 */
#include "drive/Protocol.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "drive/Arguments.hpp"
#include "drive/Driver.hpp"
#include "engine/core/FatalError.hpp"

namespace orvalin::drive {
namespace {

using Json = nlohmann::ordered_json;

// In seconds, which makes a day.
constexpr double kLongestWait = 86'400;
// In seconds: 100 years of 366 days, or 3,162,240,000, either way.
constexpr double kLongestClockJump = 100 * 366 * 86'400.0;
// In degrees from vertical, so the range reaches level on both sides.
constexpr double kFlattestShot = 90;

// The indent of -1 keeps the answer on one line. Text that is not valid UTF-8 gets replacement
// characters; by default `dump` would throw, even while an error is being answered.
std::string Line(const Json& answer) {
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// The shortest number that reads back as this float: 1.667 rather than 1.6670000553131104.
double Tidy(float value) {
    // An infinity or NaN becomes 0, because JSON has no way to write them and the parse would
    // fail.
    return Json::parse(fmt::format("{}", std::isfinite(value) ? value : 0)).get<double>();
}

Json Describe(const WorldState& world) {
    // Made an array from the start, so that no balls give `[]` rather than `null`.
    Json flying = Json::array();
    for (const Vec2 ball : world.Flying) flying.push_back({Tidy(ball.x), Tidy(ball.y)});
    Json bricks = Json::array();
    for (const BrickState& brick : world.Bricks) {
        bricks.push_back({{"id", brick.Id}, {"col", brick.Column}, {"row", brick.Row}, {"hp", brick.HitPoints}});
    }
    return {{"state", world.State}, {"mode", world.Mode},   {"stage", world.Stage}, {"turn", world.Turn},
            {"score", world.Score}, {"balls", world.Balls}, {"flying", flying},     {"bricks", bricks}};
}

/// Reads the command's arguments, and gives what carries it out.
std::function<void()> Parse(Driver& driver, std::string_view command, Arguments& arguments) {
    // The values are read now and copied into the action, which runs later. A string view among
    // them still points into the command line, so the action must run while that line exists.
    const auto call = [&driver](auto method, auto... values) -> std::function<void()> {
        return [&driver, method, values...] { (driver.*method)(values...); };
    };
    if (command == "wait") return call(&Driver::Wait, arguments.Number(0, kLongestWait));
    if (command == "frames") return call(&Driver::Frames, arguments.Count());
    if (command == "ready") return call(&Driver::Ready);
    if (command == "tap") return call(&Driver::Tap, arguments.Rest());
    if (command == "press") return call(&Driver::Press, arguments.Point());
    if (command == "move") return call(&Driver::Move, arguments.Point());
    if (command == "release") return call(&Driver::Release);
    if (command == "shoot")
        return call(&Driver::Shoot, static_cast<float>(arguments.Number(-kFlattestShot, kFlattestShot)));
    if (command == "back") return call(&Driver::Back);
    if (command == "key") return call(&Driver::PressKey, arguments.KeyName());
    if (command == "suspend") return call(&Driver::Suspend);
    if (command == "resume") return call(&Driver::Resume);
    if (command == "clock") return call(&Driver::AdvanceClock, arguments.Number(-kLongestClockJump, kLongestClockJump));
    if (command == "stage") return call(&Driver::OpenStage, arguments.Count());
    // Takes the rest of the line, so a file name may have spaces. `Shot` wants a string, hence the
    // copy.
    if (command == "shot") return call(&Driver::Shot, std::string(arguments.Rest()));
    throw DriveError(fmt::format("there is no command '{}'", command));
}

}  // namespace

std::string Answer(Driver& driver, std::string_view line) {
    try {
        Arguments arguments(line);
        const std::string_view command = arguments.Word();
        // Handled apart from the other commands because its answer carries the state and not just
        // "ok".
        if (command == "state") {
            arguments.End();
            return ToJson(driver.State());
        }
        const std::function<void()> action = Parse(driver, command, arguments);
        // Comes before the action, so "frames 3 x" is refused without running a frame.
        arguments.End();
        action();
        // "quit" tells the caller that the game has ended, and that commands which need it running
        // will now fail.
        return Line(driver.HasQuit() ? Json{{"ok", true}, {"quit", true}} : Json{{"ok", true}});
    } catch (const FatalError&) {
        // Caught first, so that the general handler below can't turn it into an ordinary answer.
        throw;
    } catch (const std::exception& failure) {
        return Line({{"ok", false}, {"error", failure.what()}});
    }
}

// The ordered JSON type keeps the keys in the order written here.
std::string ToJson(const GameState& state) {
    return Line({{"ok", true},
                 {"scene", state.Scene},
                 {"popups", state.Popups},
                 {"blocked", state.IsBlocked},
                 {"timeScale", Tidy(state.TimeScale)},
                 {"gold", state.Gold},
                 {"stars", state.Stars},
                 {"texts", state.Texts},
                 {"world", Describe(state.World)}});
}

}  // namespace orvalin::drive
