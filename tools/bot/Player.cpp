#include "bot/Player.hpp"

#include <cmath>

#include "bot/Forecast.hpp"
#include "data/constant/Board.hpp"

namespace orvalin::bot {
namespace {

// Angles are in degrees from straight up.
constexpr double kWidestAim = 90 - Constant::ShootingMinAngle;
/// A person sees the guide only as far as the first wall, so the bot is held to a few options and a small tremor.
constexpr int kOptions = 12;
constexpr double kTremor = 1;

double ChooseAngle(content::Dice& dice) {
    constexpr double kReach = kWidestAim - kTremor;
    double bestAngle = 0;
    double bestWorth = -1;
    for (int option = 0; option < kOptions; ++option) {
        const double angle = -kReach + 2 * kReach * (option + dice.Real(0, 1)) / kOptions;
        // Among shots that achieve nothing, a steep one is over soonest.
        const double worth = ForecastVolley(static_cast<float>(angle)) - std::abs(angle) * 1e-9;
        if (worth <= bestWorth) continue;
        bestWorth = worth;
        bestAngle = angle;
    }
    return bestAngle + dice.Real(-kTremor, kTremor);
}

}  // namespace

float Aim(Player player, content::Dice& dice) {
    return static_cast<float>(player == Player::Careful ? ChooseAngle(dice) : dice.Real(-kWidestAim, kWidestAim));
}

}  // namespace orvalin::bot
