/*
 * Carries out the steps that the flow tests are written in, on top of a driver that runs the game.
 * Tests collect settings in NextOptions, and a start builds a new driver from them; ending a run
 * hands its clock back, so time goes on across starts. Steps that wait run the game until a
 * condition holds or time is up. Failures of the driver leave here with the game's state added,
 * and logged errors gather until a test takes them or the destructor reports them.
 */
#include "flows/FlowTest.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

#include "content/maps/MapReader.hpp"
#include "content/maps/MapRecords.hpp"
#include "data/codec/LZ4Envelope.hpp"
#include "data/constant/Save.hpp"
#include "data/tables/DataManager.hpp"
#include "data/tables/TableNames.hpp"
#include "drive/ObjectPath.hpp"
#include "drive/Protocol.hpp"
#include "drive/ReturningPlayer.hpp"
#include "engine/io/DiskFiles.hpp"
#include "engine/ui/EventSystem.hpp"
#include "platform/desktop/Variable.hpp"

namespace orvalin {
namespace {

// The order fixes the places in Goods: the item at index i is counted at i + 1, after the gold.
constexpr std::array<const char*, 4> kGameItems{"ITM001", "ITM002", "ITM003", "ITM004"};
constexpr double kTapPatienceSeconds = 10;
/// In screen pixels a frame: slow enough for the release to land where the press did.
constexpr float kRestingSpeed = 4;

/// Why a touch at the point would miss the object; empty if it would not.
std::string Obstacle(const SceneObject& object, Vec2 point) {
    // The hit may be a part of the object, such as a label on a button, or the object may be a
    // part of what is hit. Both count as reaching it.
    const SceneObject* const hit = EventSystem::Instance().Raycast(point);
    if (!hit) return "nothing takes the pointer there";
    if (drive::IsWithin(*hit, object) || drive::IsWithin(object, *hit)) return {};
    return "it is covered by " + drive::PathOf(*hit);
}

// Takes the table by value and returns it with its dictionary built, so that SetMap can pass it on
// within one expression.
data::BlockDataCollection Indexed(data::BlockDataCollection bricks) {
    bricks.BuildDataDict();
    return bricks;
}

}  // namespace

// The order of the members matters: Folder comes before NextOptions, whose paths are built from
// it, and LogLines and _errors come before _listener, which writes to them.
FlowTest::FlowTest()
    : NextOptions{.DataFolder = Folder / "data", .Seed = 1, .Locale = "en_US", .ResourceFolder = Folder / "resources"},
      _screenshotFolder(platform::Variable("ORVALIN_SCREENSHOTS")),
      _listener([this](Log::Level level, std::string_view line) {
          LogLines.emplace_back(line);
          if (level == Log::Level::Error) _errors.emplace_back(line);
      }) {
    // Quiets the log itself; the listener must still get the lines, since the check for errors
    // depends on it.
    Log::SetThreshold(Log::Level::Off);
    std::filesystem::create_directory(NextOptions.ResourceFolder);
    if (!_screenshotFolder.empty()) NextRendering = drive::Rendering::Real;
}

FlowTest::~FlowTest() {
    // The game ends before the check, so errors logged while it shuts down count too.
    Kill();
    EXPECT_THAT(_errors, testing::IsEmpty()) << "errors were logged";
}

// The setting stays for all later starts of the test, as nothing removes it.
void FlowTest::Set(std::string_view key, std::string_view value) {
    NextOptions.Assignments.push_back(fmt::format("{}={}", key, value));
}

void FlowTest::Start() {
    // Must come before the new driver is built, because it puts the last run's time into
    // NextOptions.
    Kill();
    _driver.emplace(NextOptions, NextRendering, nullptr, NextFiles);
}

void FlowTest::Restart() {
    // Needs a running game. Kill alone would end the run without this orderly quit.
    Game().Quit();
    Start();
}

void FlowTest::Kill() {
    // The time has to be read before the driver goes. Without a driver the last value stays, so a
    // second Kill changes nothing.
    if (_driver) NextOptions.Now = _driver->Now();
    _driver.reset();
}

void FlowTest::StartAtMenu(int clearedStages) {
    Start();
    // Changes the running game's data, so it needs the start before it, and it comes before Ready
    // lets the game go on to the menu.
    drive::BecomeReturningPlayer(clearedStages);
    Ready();
}

void FlowTest::StartInSettings(int clearedStages) {
    StartAtMenu(clearedStages);
    Tap("UIMainMenuPanel/SettingBtn");
    AwaitPopup("UISettingPanel");
}

void FlowTest::SetMap(int stage, std::string_view rows) {
    const std::string name = fmt::format("stage{:04}", stage);
    // Supplies the header that the rows lack, so a map set here begins with one ball. Stage 27
    // becomes stage0027.
    const content::Map map = content::ParseMap(fmt::format("balls 1\nstars 1 2\ncoin no\n{}", rows), name);
    // The block table comes from the real resources, so the rows can use the game's own blocks. A
    // missing or unreadable table throws at value().
    const auto bricks = data::PackedEncoding::Decode<data::BlockDataCollection>(
        DiskFiles().Read(fmt::format("{}/{}", ORVALIN_RESOURCES, data::TableNames::kBlocks), kAnySize).value());
    // Written to the test's own resource folder, in the encoded form, which leaves the real maps
    // alone.
    DiskFiles().Write(Folder / "resources/MapData" / name,
                      data::LZ4Envelope::Encode(content::ToMapData(map, Indexed(bricks.value()))));
}

void FlowTest::EnterStage(int stage) {
    Do([&] { Game().EnterStage(stage); });
}

void FlowTest::TapStage(int stage) {
    Do([&] { Game().TapStage(stage); });
}

void FlowTest::StartOnMap(int stage, std::string_view rows) {
    SetMap(stage, rows);
    Start();
    Do([&] { Game().OpenStage(stage); });
}

std::string FlowTest::TopPopup() {
    const std::vector<std::string> popups = State().Popups;
    return popups.empty() ? "" : popups.back();
}

bool FlowTest::Has(std::string_view path) {
    return drive::FindActive(path) != nullptr;
}

bool FlowTest::Shows(std::string_view text) {
    const std::vector<std::string> texts = State().Texts;
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Entries are negative when the player has spent more than was gained. Three of ITM002 above the
// starting count give 3 at index 2.
FlowTest::Goods FlowTest::Gained() {
    Goods gained{User().Gold() - Constant::AppStartGoldQuantity};
    for (std::size_t i = 0; i < kGameItems.size(); ++i)
        gained[i + 1] = User().GameItemQuantity(kGameItems[i]) - Constant::GameItemAppStartCount;
    return gained;
}

// Adds place by place: {10, 1, 0, 0, 0} and {5, 0, 0, 0, 2} give {15, 1, 0, 0, 2}. No parts give
// zeros.
FlowTest::Goods FlowTest::Together(std::initializer_list<Goods> parts) {
    Goods sum{};
    for (const Goods& part : parts) std::transform(sum.begin(), sum.end(), part.begin(), sum.begin(), std::plus());
    return sum;
}

const data::MarketData& FlowTest::Product(std::string_view productID) {
    return data::DataManager::Instance().RawMarketDataCollection.At(productID);
}

FlowTest::Goods FlowTest::GoodsIn(std::string_view productID) {
    const data::MarketData& product = Product(productID);
    // Gold products carry their amount in the row itself, packs and subscriptions in a bundle.
    // Other types count as zeros here.
    if (product.RewardType == data::ShopType::Gold) return {product.RewardQuantity};
    if (product.RewardType != data::ShopType::Pack && product.RewardType != data::ShopType::Sub) return {};
    return GoodsIn(data::ParseRewardBundle(product.CustomData));
}

FlowTest::Goods FlowTest::GoodsIn(const data::RewardBundle& bundle) {
    Goods goods{};
    for (const auto& [key, quantity] : bundle) {
        if (key == "gold") goods[0] += quantity;
        const auto item = std::find(kGameItems.begin(), kGameItems.end(), key);
        // ITM003 is at offset 2 and so adds to goods[3]. Repeated keys add up, and keys that are
        // neither gold nor one of the four items are left out.
        if (item != kGameItems.end()) goods[1 + (item - kGameItems.begin())] += quantity;
    }
    return goods;
}

// At 50 percent, 5 gold give 2.5 and so 2, while 7 gold give 3.5 and so 4.
std::int64_t FlowTest::BonusOf(std::int64_t gold, int percent) {
    // In single precision, halves to even.
    return static_cast<std::int64_t>(std::nearbyint(static_cast<float>(percent) / 100 * static_cast<float>(gold)));
}

int FlowTest::PriceOfBall(std::string_view ballID) {
    return data::DataManager::Instance().RawBallDataCollection.At(ballID).Price;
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
        // The first look has no earlier centre to compare with, so a tap takes at least two. A
        // centre that moved 3 pixels since the last look is at rest, one that moved 4 is not.
        obstacle = before && Length(center - *before) < kRestingSpeed ? Obstacle(*object, center) : "it keeps moving";
        return obstacle.empty();
    };
    // The message names the obstacle of the last look, which is why the condition keeps it outside
    // itself.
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
    // A prefix is enough, so UIGameIntroHelpPanel also matches UIGameIntroHelpPanel_Tutorial.
    Await(name, [&] { return TopPopup().starts_with(name); });
    Ready();
}

void FlowTest::ShootUntil(std::string_view popup, const std::vector<float>& degrees) {
    constexpr std::size_t kMostShots = 200;
    // Ready runs before each look at the popup, so the turn has played out by then. The popup is
    // looked for once more after the 200th shot, before giving up.
    for (std::size_t shots = 0; Ready(), !TopPopup().starts_with(popup); ++shots) {
        if (shots == kMostShots) Abort(fmt::format("{} did not come", popup));
        // The angles repeat: {10, -10} gives 10, -10, 10 and so on. The list must not be empty.
        Shoot(degrees[shots % degrees.size()]);
    }
}

void FlowTest::GiveUp() {
    ShootUntil("UIGameLastChancePanel", {80});
    Game().Back();
}

void FlowTest::FinishVideo(bool isWatched) {
    constexpr double kVideoSeconds = 3.5;
    AwaitPopup("LocalAd");
    if (isWatched) Game().Wait(kVideoSeconds);
    // Tap waits for the button by itself, so a skipped video is closed as soon as the button can
    // be reached.
    Tap("LocalAd/CloseBtn");
    Game().Wait(0.2);
}

std::vector<std::string> FlowTest::Events() const {
    std::vector<std::string> names;
    // Reads the folder named for the next start, so call it before changing DataFolder. A file
    // that can't be opened gives an empty list.
    std::ifstream lines(NextOptions.DataFolder + "/events.jsonl");
    for (std::string line; std::getline(lines, line);) {
        const auto entry = nlohmann::json::parse(line);
        if (entry.at("service") == "analytics") names.push_back(entry.at("event"));
    }
    return names;
}

void FlowTest::Screenshot(std::string_view name) {
    if (_screenshotFolder.empty()) return;
    std::filesystem::create_directories(_screenshotFolder);
    Game().Shot(fmt::format("{}/{}.png", _screenshotFolder, name));
}

std::vector<std::string> FlowTest::TakeErrors() {
    // Leaves the list empty, so the destructor reports only errors that no test has taken.
    return std::exchange(_errors, {});
}

void FlowTest::Abort(std::string_view reason) {
    throw drive::DriveError(fmt::format("{}\n{}", reason, drive::ToJson(State())));
}

// Meant for direct calls to the driver: a helper that ends in Abort already carries the state and
// would get it twice. Other exceptions pass through unchanged.
void FlowTest::Do(const std::function<void()>& command) {
    try {
        command();
    } catch (const drive::DriveError& failure) {
        Abort(failure.what());
    }
}

}  // namespace orvalin
