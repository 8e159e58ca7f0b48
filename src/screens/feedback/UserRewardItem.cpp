/*
 * Moves one reward icon in two phases: a toss under gravity, then a straight and ever faster run
 * to the target. One routine advances position and momentum in fixed steps, and the other draws
 * each frame. They share the state: the drawing routine ends the toss when its clock runs out, and
 * the fixed routine ends the flight on arrival.
 */
#include "screens/feedback/UserRewardItem.hpp"

#include "data/tables/DataManager.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/scene/ObjectPool.hpp"
#include "engine/scene/Time.hpp"
#include "framework/random/Selector.hpp"
#include "screens/ShowPopup.hpp"

namespace orvalin::screens {
namespace {

using framework::Selector;

constexpr float kGravity = -12.81f;
constexpr float kMass = 0.3f;
constexpr float kHomingForce = 15;
constexpr float kPopSeconds = 0.54f;
constexpr float kSmallestScale = 0.01f;

// Grows fast at first and then levels off. The toss runs t from 0 to 1, and homing runs it back
// towards 0, so the icon stays near full size until it is close to the target.
float ScaleAt(float t) {
    return Eased(Ease::OutExpo, kSmallestScale, 1, t);
}

}  // namespace

void UserRewardItem::Open(Vec2 fromPos, Vec2 targetPos, data::PackedUnifiedInventoryItem aInventoryItem,
                          std::function<void()> onCompleteAction) {
    Object().SetLocalScale(kSmallestScale);
    _position = fromPos;
    _targetPosition = targetPos;
    // Pooled icons keep their last course. Zero makes HasPassedTarget true, which holds back
    // drawing in the homing phase until the fixed routine has set a new one.
    _direction = {0, 0};
    _inventoryItem = std::move(aInventoryItem);
    _onCompleteAction = std::move(onCompleteAction);
    _stateNumber = State::Popping;

    for (const Handle<SceneObject>& icon : RewardIconRoots) icon->SetActive(false);
    CallNextFrame([self = Handle(this)] { self->ShowIcon(); });
    StartRoutine(etorFixedStep());
    StartRoutine(etorFrame());
}

void UserRewardItem::ShowIcon() const {
    const bool isItem = _inventoryItem.ItemType == data::UnifiedInventoryItemType::GameItem;
    if (isItem) ItemRenderer->Picture = data::DataManager::Instance().ItemSprite(_inventoryItem.ID);
    RewardIconRoots[0]->SetActive(_inventoryItem.ItemType == data::UnifiedInventoryItemType::Currency);
    RewardIconRoots[1]->SetActive(isItem);
}

Vec2 UserRewardItem::Velocity() const {
    return _momentum / kMass;
}

Vec2 UserRewardItem::DrawnPosition() const {
    // Carries the last fixed step forward by the time since then, for smooth drawing between
    // steps. The stored position does not change.
    return _position + Velocity() * static_cast<float>(Time::Now() - Time::FixedNow());
}

bool UserRewardItem::HasPassedTarget(Vec2 point) const {
    // The target lies behind, or exactly here, once the way to it no longer points along the
    // course.
    return Dot(Normalize(_targetPosition - point), _direction) <= 0;
}

Routine UserRewardItem::etorFixedStep() {
    constexpr float kStep = Time::kFixedDelta;
    const float sideways = Selector::RandomRange(0.5f, 1.0f);
    _momentum.x = Selector::DiceRandom(0.5f) ? sideways : -sideways;
    _momentum.y = Selector::RandomRange(4.5f, 5.5f);
    while (_stateNumber == State::Popping) {
        // Gravity acts on momentum, so the mass does not affect when the icon turns: a start of
        // 4.5 peaks after about 0.35 s and 5.5 after about 0.43 s, both within the 0.54 s of the
        // toss.
        _momentum.y += kGravity * kStep;
        _position += Velocity() * kStep;
        co_await NextFixedStep();
    }

    // The course is set once, from where the toss ended, and the old momentum is dropped, so the
    // run is a straight line.
    _direction = Normalize(_targetPosition - _position);
    _momentum = {0, 0};
    while (true) {
        _momentum += _direction * kHomingForce * kStep;
        const Vec2 next = _position + Velocity() * kStep;
        // Tested before the move, so the stored position never goes beyond the target.
        if (HasPassedTarget(next)) break;
        _position = next;
        co_await NextFixedStep();
    }

    if (_onCompleteAction) Log::Guard(_onCompleteAction);
    Scene().UserRewardPool->Despawn(Object());
}

Routine UserRewardItem::etorFrame() {
    for (float clock = 0; clock <= kPopSeconds; clock += Time::Delta()) {
        Object().SetPosition(DrawnPosition()).SetLocalScale(ScaleAt(clock / kPopSeconds));
        co_await NextFrame();
    }

    // Taken where the toss ended, so the ratio below starts at 1 and shrinks on the way.
    const float startDistance = Length(_targetPosition - _position);
    Object().SetPosition(_position).SetLocalScale(1);
    _stateNumber = State::Homing;
    while (true) {
        co_await NextFrame();
        const Vec2 drawn = DrawnPosition();
        if (HasPassedTarget(drawn)) continue;
        Object().SetPosition(drawn).SetLocalScale(ScaleAt(Length(_targetPosition - _position) / startDistance));
    }
}

}  // namespace orvalin::screens
