#include "bot/Pressure.hpp"

#include <algorithm>
#include <array>

namespace orvalin::bot {
namespace {

struct Point {
    int Stage;
    double Pressure;
};

/// Steep while the player learns, and then slow.
constexpr Point kRise[] = {{1, 0.26}, {20, 0.42}, {60, 0.58}, {100, 0.70}, {250, 0.77}, {500, 0.84}};

/// Each ten stages build up to a small peak and then to a higher one, with a breather after both.
constexpr std::array kWave{0.85, 0.91, 0.96, 1.01, 1.08, 0.93, 0.99, 1.04, 1.08, 1.15};

double RiseAt(int stage) {
    const Point* after = std::ranges::upper_bound(kRise, stage, {}, &Point::Stage);
    const Point* before = after - 1;
    if (after == std::end(kRise)) return before->Pressure;
    return before->Pressure +
           (after->Pressure - before->Pressure) * (stage - before->Stage) / (after->Stage - before->Stage);
}

}  // namespace

double PressureOf(int stageNumber) {
    return RiseAt(stageNumber) * kWave[(stageNumber - 1) % kWave.size()];
}

}  // namespace orvalin::bot
