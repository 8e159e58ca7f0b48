#include "bot/Forecast.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>

#include "board/BoardMotion.hpp"
#include "board/bricks/BrickKinds.hpp"
#include "board/bricks/ObjectBrick.hpp"
#include "board/game/GameManager.hpp"
#include "board/world/CellArea.hpp"
#include "data/constant/Board.hpp"
#include "data/constant/BrickKinds.hpp"
#include "data/constant/Layout.hpp"
#include "engine/physics/CircleCast.hpp"

namespace orvalin::bot {
namespace {

using board::GameManager;
using board::ObjectBrick;

/// How far ahead the bot sees: the contacts of one ball, and the times that it looks again after a brick has broken.
constexpr int kContacts = 24;
constexpr int kLooks = 4;

// Worths, in hits on a brick of the same row.
/// For each ball that reaches a fan, a warp or thunder, whose outcome cannot be foreseen.
constexpr double kGambleWorth = 3;
constexpr double kExtraBallWorth = 15;
/// For each ball of the volley.
constexpr double kBreakWorth = 0.15;

/// Grows steeply as the brick nears the bottom.
double Urgency(const ObjectBrick& brick) {
    const double row = board::IsAnchored(brick.TheBlockData) ? Constant::GameGridScreenYCount : brick.VertIndex;
    return 1 / (row * row + 0.1);
}

bool IsGamble(const ObjectBrick& brick) {
    const int item = brick.TheBlockData.ItemTypeInt;
    return item == Constant::BrickItemTypeFan || item == Constant::BrickItemTypeWarpEnter ||
           item == Constant::BrickItemTypeThunder;
}

/// Visits the bricks that a laser or a bomb of this shape would harm.
template <typename Visit>
void ForEachVictim(const ObjectBrick& source, std::optional<board::AreaShape> shape, Visit visit) {
    if (!shape) return;
    for (const data::GridCoordinate cell : board::CellArea(*shape, source.Cell(), Constant::GameGridScreenYCount)) {
        const ObjectBrick* brick = GameManager::Instance().TheWorld.BrickAt(cell);
        if (brick && !brick->IsItem() && !brick->IsInvulnerable()) visit(*brick);
    }
}

/// A brick that the imagined volley has met.
struct Target {
    const ObjectBrick* Brick;
    int HitPoints;
    int HitsPerBall = 0;
};

class Forecast {
public:
    double Run(Vec2 direction) {
        double worth = 0;
        for (int left = _game.BallCount; left > 0;) {
            FollowBall(direction);
            const int balls = std::clamp(BallsUntilABreak(), std::min(left, _game.BallCount / kLooks + 1), left);
            for (Target& target : _targets) worth += Strike(target, balls);
            left -= balls;
        }
        return worth;
    }

private:
    /// Counts a hit by each ball, unless the brick is thought to be gone.
    bool Hit(const ObjectBrick& brick) {
        const auto known = std::ranges::find(_targets, &brick, &Target::Brick);
        Target& target = known != _targets.end() ? *known : _targets.emplace_back(Target{&brick, brick.HealthPoint});
        if (target.HitPoints <= 0) return false;
        if (!brick.IsInvulnerable()) ++target.HitsPerBall;
        return true;
    }

    void FollowBall(Vec2 direction) {
        Vec2 position = _game.BallFirePoint;
        for (int contact = 0; contact < kContacts; ++contact) {
            if (!Bounce(position, direction)) return;
        }
    }

    /// Moves the ball on to its next bounce, and says whether there is anything to foresee after it.
    bool Bounce(Vec2& position, Vec2& direction) {
        const float radius = _game.SelectedBallData.Size / 200;
        const std::size_t count = CircleCast(position, radius, direction, kFar, Constant::CastBrickLayerMask, _hits);
        for (const CastHit& hit : std::span(_hits).first(count)) {
            const SceneObject& object = hit.TheCollider->Object();
            if (object.Layer == Constant::LayerReturnBound) return false;
            if (const auto* brick = object.Get<ObjectBrick>()) {
                if (!Hit(*brick)) continue;
                ForEachVictim(*brick, board::LaserShapeOf(brick->TheBlockData),
                              [&](const ObjectBrick& victim) { Hit(victim); });
                if (brick->TheBlockData.ItemTypeInt == Constant::BrickItemTypeFan) return false;
                if (const auto exit = ExitOf(*brick)) {
                    position = exit->Object().Position();
                    return true;
                }
                if (brick->IsItem()) continue;
            }
            position = hit.Centroid;
            direction = glm::reflect(direction, hit.Normal);
            return true;
        }
        return false;
    }

    Handle<ObjectBrick> ExitOf(const ObjectBrick& brick) const {
        if (brick.TheBlockData.ItemTypeInt != Constant::BrickItemTypeWarpEnter) return {};
        return _game.TheWorld.TheBTStageAppearanceParam.WarpExitBrickInst;
    }

    /// Until then every ball takes the same path.
    int BallsUntilABreak() const {
        int balls = _game.BallCount;
        for (const Target& target : _targets) {
            if (target.HitsPerBall == 0 || target.Brick->IsItem()) continue;
            balls = std::min(balls, (target.HitPoints + target.HitsPerBall - 1) / target.HitsPerBall);
        }
        return balls;
    }

    double Strike(Target& target, int balls) const {
        const ObjectBrick& brick = *target.Brick;
        const int hits = std::exchange(target.HitsPerBall, 0) * balls;
        if (hits == 0) return 0;
        if (const int extraBalls = board::ExtraBallsOf(brick.TheBlockData)) {
            target.HitPoints = 0;
            return kExtraBallWorth * extraBalls * Urgency(brick);
        }
        if (brick.IsItem()) return IsGamble(brick) ? kGambleWorth * hits * Urgency(brick) : 0;

        const int damage = std::min(hits, target.HitPoints);
        target.HitPoints -= damage;
        if (target.HitPoints > 0) return damage * Urgency(brick);

        double worth = (damage + kBreakWorth * _game.BallCount) * Urgency(brick);
        ForEachVictim(brick, board::BombShapeOf(brick.TheBlockData),
                      [&](const ObjectBrick& victim) { worth += victim.HealthPoint * Urgency(victim); });
        return worth;
    }

    static constexpr float kFar = 20;

    const GameManager& _game = GameManager::Instance();
    std::vector<Target> _targets;
    std::array<CastHit, 16> _hits;
};

}  // namespace

double ForecastVolley(float degrees) {
    return Forecast().Run(Rotate(board::kUp, -degrees));
}

}  // namespace orvalin::bot
