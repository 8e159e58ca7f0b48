#include "flows/FlowTest.hpp"

#include <filesystem>
#include <utility>

#include "drive/ObjectPath.hpp"
#include "drive/Protocol.hpp"
#include "engine/ui/EventSystem.hpp"
#include "platform/desktop/Variable.hpp"

namespace orvalin {
namespace {

constexpr double kTapPatienceSeconds = 10;
/// In screen pixels a frame: slow enough for the release to land where the press did.
constexpr float kRestingSpeed = 4;

/// Why a touch at the point would miss the object; empty if it would not.
std::string Obstacle(const SceneObject& object, Vec2 point) {
    const SceneObject* const hit = EventSystem::Instance().Raycast(point);
    if (!hit) return "nothing takes the pointer there";
    if (drive::IsWithin(*hit, object) || drive::IsWithin(object, *hit)) return {};
    return "it is covered by " + drive::PathOf(*hit);
}

}  // namespace

FlowTest::FlowTest()
    : NextOptions{.DataFolder = Folder / "data", .Seed = 1, .Locale = "en_US"},
      _screenshotFolder(platform::Variable("ORVALIN_SCREENSHOTS")),
      _listener([this](Log::Level level, std::string_view line) {
          LogLines.emplace_back(line);
          if (level == Log::Level::Error) _errors.emplace_back(line);
      }) {
    Log::SetThreshold(Log::Level::Off);
    if (!_screenshotFolder.empty()) NextRendering = drive::Rendering::Real;
}

FlowTest::~FlowTest() {
    Kill();
    EXPECT_THAT(_errors, testing::IsEmpty()) << "errors were logged";
}

void FlowTest::Set(std::string_view key, std::string_view value) {
    NextOptions.Assignments.push_back(fmt::format("{}={}", key, value));
}

void FlowTest::Start() {
    Kill();
    _driver.emplace(NextOptions, NextRendering);
}

void FlowTest::Restart() {
    Game().Quit();
    Start();
}

void FlowTest::Kill() {
    if (_driver) NextOptions.Now = _driver->Now();
    _driver.reset();
}

std::string FlowTest::TopPopup() {
    const std::vector<std::string> popups = State().Popups;
    return popups.empty() ? "" : popups.back();
}

bool FlowTest::Has(std::string_view path) {
    return drive::FindActive(path) != nullptr;
}

void FlowTest::Ready() {
    Do([this] { Game().Ready(); });
}

void FlowTest::Tap(std::string_view path) {
    std::string obstacle;
    std::optional<Vec2> lastCenter;
    const auto isInReach = [&] {
        obstacle = "there is no such active object";
        const SceneObject* const object = drive::FindActive(path);
        if (!object) return false;
        const Vec2 center = Game().CenterOf(path);
        const std::optional<Vec2> before = std::exchange(lastCenter, center);
        obstacle = before && Length(center - *before) < kRestingSpeed ? Obstacle(*object, center) : "it keeps moving";
        return obstacle.empty();
    };
    if (!Game().RunUntil(isInReach, kTapPatienceSeconds)) Abort(fmt::format("can't tap {}: {}", path, obstacle));
    Do([&] { Game().Tap(path); });
}

void FlowTest::Shoot(float degrees) {
    Ready();
    Do([&] { Game().Shoot(degrees); });
}

void FlowTest::Await(std::string_view what, const std::function<bool()>& condition, double maxSeconds) {
    if (!Game().RunUntil(condition, maxSeconds)) Abort(fmt::format("waited {} s in vain for {}", maxSeconds, what));
}

void FlowTest::AwaitPopup(std::string_view name) {
    Await(name, [&] { return TopPopup().starts_with(name); });
    Ready();
}

void FlowTest::Screenshot(std::string_view name) {
    if (_screenshotFolder.empty()) return;
    std::filesystem::create_directories(_screenshotFolder);
    Game().Shot(fmt::format("{}/{}.png", _screenshotFolder, name));
}

std::vector<std::string> FlowTest::TakeErrors() {
    return std::exchange(_errors, {});
}

void FlowTest::Abort(std::string_view reason) {
    throw drive::DriveError(fmt::format("{}\n{}", reason, drive::ToJson(State())));
}

void FlowTest::Do(const std::function<void()>& command) {
    try {
        command();
    } catch (const drive::DriveError& failure) {
        Abort(failure.what());
    }
}

}  // namespace orvalin
