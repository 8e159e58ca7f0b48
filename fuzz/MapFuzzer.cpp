// Links: orvalin_harness
// The input is a map file. Whatever the board accepts must get to its first turn, and be played and undone.

#include <limits>
#include <random>

#include "Fuzzing.hpp"
#include "data/codec/LZ4Envelope.hpp"
#include "data/constant/Layout.hpp"
#include "data/tables/DataManager.hpp"
#include "harness/HeadlessBoard.hpp"

namespace orvalin::fuzz {
namespace {

using data::StageMapData;
using harness::HeadlessBoard;

constexpr int kTallestMap = 30;
constexpr int kBalls = 3;
constexpr float kVolleySeconds = 4;

/// One serves every input, and is never torn down. Its frames are as long as frames get.
HeadlessBoard& Board() {
    Log::SetThreshold(Log::Level::Off);
    static HeadlessBoard& board = *new HeadlessBoard({.FrameSeconds = 0.05f});
    return board;
}

std::optional<StageMapData> Decode(ByteView file) {
    try {
        return data::LZ4Envelope::Decode<StageMapData>(file);
    } catch (const data::DecodeError&) {
        return std::nullopt;
    }
}

/// Puts a brick of any kind anywhere, now and then with a number that no editor would give it.
void AddBrick(StageMapData& map, std::minstd_rand& random) {
    using Limits = std::numeric_limits<int>;
    const auto below = [&](std::size_t count) { return static_cast<int>(random() % count); };
    const auto mostly = [&](int usual) {
        constexpr std::array kOdd{0, -1, 1, 12, 65'536, Limits::max(), Limits::min()};
        return below(20) == 0 ? kOdd[below(kOdd.size())] : usual;
    };
    const auto& kinds = data::DataManager::Instance().RawBlockDataCollection.DataArray;
    const int column = below(map.TheBlockDatas.Width());
    const int row = below(map.TheBlockDatas.Height());
    map.ColorGroupDataIndex = mostly(0);
    map.TheBlockDatas(column, row) = {.DataID = kinds[below(kinds.size())].ID,
                                      .DataObjectIndex = mostly(below(4)),
                                      .HorzIndex = mostly(column),
                                      .VertIndex = mostly(row),
                                      .HealthPoint = mostly(1 + below(3)),
                                      .BigAnchor = below(4) != 0};
}

void PlayTurn(HeadlessBoard& board, float degrees) {
    if (!board.IsTurnReady()) return;
    board.Shoot(degrees);
    // A map may trap a ball, and the player then gathers it.
    const auto isOver = [&] { return board.IsTurnReady() || board.Result() != HeadlessBoard::Outcome::Playing; };
    if (!board.RunUntil(isOver, kVolleySeconds)) board.World().GatherBalls();
    Require(board.WaitUntilReady(), "the turn never ends");
}

/// In the two steps in which the HUD does it.
void UndoVolley(HeadlessBoard& board) {
    constexpr int kStepFrames = 20;
    if (!board.IsTurnReady()) return;
    board.Shoot(0);
    board.Frames(kStepFrames / 2);
    for (const bool isGathering : {true, false}) {
        board.Game().IsUndoProcessing = isGathering;
        board.Game().UndoTurn(isGathering);
        board.Frames(kStepFrames);
    }
    Require(board.WaitUntilReady(), "the undo never ends");
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max, unsigned seed) {
    Board();
    std::minstd_rand random(seed);
    if (random() % 2 == 0) return LLVMFuzzerMutate(data, size, max);

    StageMapData map = Decode({data, size}).value_or(StageMapData());
    if (map.TheBlockDatas.size() == 0 || random() % 16 == 0) {
        map.TheBlockDatas = {Constant::GameGridXCount, 1 + static_cast<int>(random() % kTallestMap)};
    }
    for (auto count = 1 + random() % 8; count > 0; --count) AddBrick(map, random);
    return Replace(data, max, random() % 8 == 0 ? data::LZ4Envelope::Encode(map) : data::PackedEncoding::Encode(map));
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    HeadlessBoard& board = Board();
    const std::optional<StageMapData> map = Decode({data, size});
    if (!map) return 0;

    data::StageData stage = data::DataManager::Instance().RawStageDataCollection.DataArray.at(0);
    stage.BallCount = kBalls;
    bool isRefused = false;
    const Log::Listener errors([&](Log::Level level, std::string_view line) {
        // A warp may lead above the ceiling, from where the board calls the ball back.
        if (level != Log::Level::Error || line.find("found no contact") != line.npos) return;
        isRefused = line.starts_with("Cannot play");
        Require(isRefused, line);
    });
    if (!board.StartMap(*map, stage)) {
        Require(isRefused, "the board took the map and never got ready");
        return 0;
    }

    PlayTurn(board, static_cast<float>(size % 140) - 70);
    if (board.Result() == HeadlessBoard::Outcome::LastChanceOffered) board.AnswerLastChance(true);
    UndoVolley(board);
    PlayTurn(board, 10);
    return 0;
}

}  // namespace orvalin::fuzz
