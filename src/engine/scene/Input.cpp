/*
 * Queues input until the frame begins, then applies all pointer input before the keys. A key goes
 * to the newest capture whose owner is live, or else counts as pressed for this frame.
 */
#include "engine/scene/Input.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Singleton.hpp"
#include "engine/ui/EventSystem.hpp"

namespace orvalin {

Input& Input::Instance() {
    return Singleton<Input>();
}

bool Input::WasPressed(Key key) const {
    return std::find(_pressedKeys.begin(), _pressedKeys.end(), key) != _pressedKeys.end();
}

void Input::CaptureKeys(Component& owner, std::function<void(Key)> handler) {
    // Also drops the owner's earlier capture, so each owner has one at most and asking again moves
    // it to the back, which is searched first.
    std::erase_if(_captures, [&](const Capture& capture) { return !capture.Owner || capture.Owner == &owner; });
    _captures.push_back({owner, std::move(handler)});
}

void Input::BeginFrame() {
    _pressedKeys.clear();
    // The queue is emptied before the loop, so input posted by a handler waits for the next frame
    // and can't disturb the iteration. The guard around each input lets the rest go on after one
    // throws.
    for (const PointerInput& input : std::exchange(_postedPointer, {})) Log::Guard([&] { Apply(input); });
    for (const Key key : std::exchange(_postedKeys, {})) Log::Guard([&] { Apply(key); });
}

void Input::Apply(const PointerInput& input) {
    using Kind = PointerInput::Kind;
    if (input.What != Kind::Cancel && input.What != Kind::Wheel) _pointer = input.Position;
    if (input.What == Kind::Press) _isTouching = true;
    if (input.What == Kind::Release || input.What == Kind::Cancel) _isTouching = false;
    EventSystem::Instance().Handle(input);
}

void Input::Apply(Key key) {
    const auto isLive = [](const Capture& capture) { return capture.Owner && capture.Owner->IsLive(); };
    const auto capture = std::find_if(_captures.rbegin(), _captures.rend(), isLive);
    if (capture == _captures.rend()) {
        _pressedKeys.push_back(key);
    } else {
        // A copy, because the handler may capture the keys anew.
        const std::function<void(Key)> handler = capture->Handler;
        handler(key);
    }
}

}  // namespace orvalin
