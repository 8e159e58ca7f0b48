// Links: orvalin_drive
// The input is a list of changes to the packaged tables, put where --resources would find them. Whatever the changes,
// the game must start, take a turn and go back without crashing or stalling: a broken row may only cost what it names,
// or stop the start with one line that names it.

#include <unistd.h>

#include <array>
#include <filesystem>
#include <limits>
#include <tuple>

#include "Fuzzing.hpp"
#include "data/codec/PackedEncoding.hpp"
#include "data/tables/BallData.hpp"
#include "data/tables/BlockColorData.hpp"
#include "data/tables/BlockData.hpp"
#include "data/tables/DailyRewardData.hpp"
#include "data/tables/GameSettingData.hpp"
#include "data/tables/InfinityStageData.hpp"
#include "data/tables/ItemData.hpp"
#include "data/tables/MarketData.hpp"
#include "data/tables/StageData.hpp"
#include "data/tables/TableNames.hpp"
#include "drive/Driver.hpp"
#include "drive/Observe.hpp"
#include "engine/io/DiskFiles.hpp"

namespace orvalin::fuzz {
namespace {

namespace fs = std::filesystem;
using namespace data;

constexpr std::array kOddNumbers{
    0, -1, 1, 2, 4, 5, 11, 12, 21, 33, 99, 65'536, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
constexpr std::array kOddFloats{0.0f, -1.0f, 0.5f, 1e-30f, 1e30f, -1e30f, std::numeric_limits<float>::max()};
constexpr std::array<const char*, 12> kOddTexts{"",
                                                "Nowhere/None",
                                                "BLK001",
                                                "BAL001",
                                                "ITM001",
                                                "SHOP01",
                                                "Bricks/BLK001",
                                                "BrickPreviews/BLK001",
                                                "{0}",
                                                "{}",
                                                R"({"gold":2147483647})",
                                                R"({"ITM999":1})"};

/// One change: which table, which of its values in the order of their fields, and what it becomes.
struct Change {
    std::uint8_t Table;
    std::uint16_t Position;
    std::uint8_t Value;
};

/// Walks every value of a table in the order of its fields, and changes the one at the position.
class ChangeOne {
public:
    explicit ChangeOne(const Change& change) : _change(change) {}

    void IndexKeyed(auto&... fields) { (Visit(fields), ...); }

    template <class... T>
    void NameKeyed(Named<T>... fields) {
        (Visit(fields.Value), ...);
    }

    std::size_t Count() const { return _count; }

private:
    bool IsTarget() { return _count++ == _change.Position; }
    template <class Odd>
    auto Pick(const Odd& odd) const {
        return odd[_change.Value % odd.size()];
    }

    void Visit(UnusedKey /*unused*/) {}
    void Visit(bool& flag) {
        if (IsTarget()) flag = !flag;
    }
    void Visit(std::int32_t& number) {
        if (IsTarget()) number = Pick(kOddNumbers);
    }
    void Visit(std::int64_t& number) {
        if (IsTarget()) number = Pick(kOddNumbers);
    }
    void Visit(float& number) {
        if (IsTarget()) number = Pick(kOddFloats);
    }
    void Visit(std::string& text) {
        if (IsTarget()) text = Pick(kOddTexts);
    }

    template <class T>
    void Visit(std::vector<T>& rows) {
        for (T& row : rows) Visit(row);
    }
    template <class T>
    void Visit(Array2D<T>& grid) {
        for (T& cell : grid) Visit(cell);
    }

    /// An enumeration or a record; what is neither stays as it is.
    template <class T>
    void Visit(T& value) {
        if constexpr (std::is_enum_v<T>) {
            if (IsTarget()) value = static_cast<T>(Pick(kOddNumbers));
        } else if constexpr (requires { T::Fields(value, *this); }) {
            T::Fields(value, *this);
        }
    }

    Change _change;
    std::size_t _count = 0;
};

/// The tables that the game reads rows of. The texts are left out: they are read by key, not by row.
struct Tables {
    std::tuple<BlockDataCollection, BlockColorDataCollection, BallDataCollection, GameSettingDataCollection,
               StageDataCollection, InfinityStageDataCollection, MarketDataCollection, ItemDataCollection,
               DailyRewardDataCollection>
        Collections;
    static constexpr std::array<const char*, std::tuple_size_v<decltype(Collections)>> kNames{
        TableNames::kBlocks,   TableNames::kBlockColors, TableNames::kBalls,
        TableNames::kSettings, TableNames::kStages[0],   TableNames::kInfinityStages,
        TableNames::kMarket,   TableNames::kItems,       TableNames::kDailyRewards};

    /// Calls `visit(index, table)` for each.
    void ForEach(const auto& visit) {
        std::apply(
            [&](auto&... tables) {
                std::size_t index = 0;
                (visit(index++, tables), ...);
            },
            Collections);
    }
};

const Tables& Packaged() {
    static const Tables tables = [] {
        Tables read;
        read.ForEach([](std::size_t index, auto& table) {
            const auto bytes =
                DiskFiles().Read(fmt::format("{}/{}", ORVALIN_RESOURCES, Tables::kNames[index]), kAnySize);
            table = PackedEncoding::Decode<std::remove_reference_t<decltype(table)>>(bytes.value()).value();
        });
        return read;
    }();
    return tables;
}

const fs::path& Folder() {
    static const fs::path folder = fs::temp_directory_path() / fmt::format("orvalin-tables-{}", getpid());
    return folder;
}

/// Writes the changed tables where the game looks first, and removes what the last input wrote.
void PutTables(ByteView input) {
    Tables tables = Packaged();
    std::array<bool, Tables::kNames.size()> isChanged{};
    constexpr std::size_t kChangeSize = 4;
    for (std::size_t at = 0; at + kChangeSize <= input.size(); at += kChangeSize) {
        const Change change{.Table = static_cast<std::uint8_t>(input[at] % Tables::kNames.size()),
                            .Position = static_cast<std::uint16_t>(input[at + 1] | input[at + 2] << 8),
                            .Value = input[at + 3]};
        tables.ForEach([&](std::size_t index, auto& table) {
            if (index != change.Table) return;
            // Positions beyond the table's last value wrap around to its first.
            ChangeOne counter({.Position = std::numeric_limits<std::uint16_t>::max()});
            std::remove_reference_t<decltype(table)>::Fields(table, counter);
            if (counter.Count() == 0) return;
            ChangeOne changer(
                {change.Table, static_cast<std::uint16_t>(change.Position % counter.Count()), change.Value});
            std::remove_reference_t<decltype(table)>::Fields(table, changer);
            isChanged[index] = true;
        });
    }

    fs::remove_all(Folder());
    fs::create_directories(Folder() / "resources/Tables");
    tables.ForEach([&](std::size_t index, const auto& table) {
        if (isChanged[index])
            DiskFiles().Write(Folder() / "resources" / Tables::kNames[index], PackedEncoding::Encode(table));
    });
}

constexpr double kPatienceSeconds = 60;

/// Runs until the game waits for the player. A game that never does is stuck, and a finding.
void AwaitPlayer(drive::Driver& game) {
    if (game.RunUntil(drive::observe::IsReady, kPatienceSeconds)) return;
    const drive::GameState state = game.State();
    Require(false, fmt::format("the game stalled: the scene is {}, the world is {}, and input is {}", state.Scene,
                               state.World.State, state.IsBlocked ? "blocked" : "free"));
}

/// A newcomer's start: the first stage, one shot, and back to the menu.
void Play() {
    drive::Driver game(
        {.DataFolder = Folder() / "data", .Seed = 1, .Locale = "en_US", .ResourceFolder = Folder() / "resources"},
        drive::Rendering::Blank);
    AwaitPlayer(game);
    game.Back();
    AwaitPlayer(game);
    if (drive::observe::AimOrigin()) {
        game.Shoot(12);
        // A row may give a volley of thousands of balls, which the player would recall.
        if (!game.RunUntil(drive::observe::IsReady, kPatienceSeconds)) {
            try {
                game.Tap("UIGameMainPanel/GatherBtn");
            } catch (const drive::DriveError&) {
                // Without the button to recall them, the wait below fails.
            }
        }
        AwaitPlayer(game);
    }
    for (int press = 0; press < 3; ++press) {
        game.Back();
        AwaitPlayer(game);
    }
    game.Quit();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::SetThreshold(Log::Level::Off);
    PutTables({data, size});
    try {
        Play();
    } catch (const FatalError&) {
        // The game stopped with its one line, as it does at the start for a table that it can't do without.
    } catch (const drive::DriveError&) {
        // The driver could not do what it was asked, as when a popup covers the board: the game itself goes on.
    } catch (const std::exception& failure) {
        Require(false, fmt::format("the game stopped: {}", failure.what()));
    }
    return 0;
}

}  // namespace orvalin::fuzz
