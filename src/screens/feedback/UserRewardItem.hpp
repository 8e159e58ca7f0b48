#pragma once

#include <array>
#include <functional>

#include "data/save/PackedUserUnifiedInventory.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace orvalin::screens {

/// One icon of a fly-in: it is tossed up, falls back a little, and then shoots into the gold counter. Its motion is
/// computed in fixed steps, and only carried forward for drawing.
class UserRewardItem final : public Component {
public:
    /// The coin, and the game item.
    std::array<Handle<SceneObject>, 2> RewardIconRoots;
    Handle<SpriteRenderer> ItemRenderer;

    /// Starts the flight. On landing the icon runs the action, if any, and returns to its pool.
    void Open(Vec2 fromPos, Vec2 targetPos, data::PackedUnifiedInventoryItem aInventoryItem,
              std::function<void()> onCompleteAction);

private:
    enum class State { Popping, Homing };

    Routine etorFixedStep();
    Routine etorFrame();

    void ShowIcon() const;
    Vec2 Velocity() const;
    Vec2 DrawnPosition() const;
    bool HasPassedTarget(Vec2 point) const;

    data::PackedUnifiedInventoryItem _inventoryItem;
    std::function<void()> _onCompleteAction;
    Vec2 _position{0, 0};
    Vec2 _momentum{0, 0};
    Vec2 _targetPosition{0, 0};
    /// Fixed when homing starts.
    Vec2 _direction{0, 0};
    State _stateNumber = State::Popping;
};

}  // namespace orvalin::screens
