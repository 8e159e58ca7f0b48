#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

namespace orvalin {

class Component;

enum class Key { Back, Space, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9 };

/// Something that the first touch or the mouse wheel did.
struct PointerInput {
    /// `Cancel` is a touch that was lost without a release, as when the app is paused.
    enum class Kind { Press, Move, Release, Cancel, Wheel };

    Kind What = Kind::Move;
    /// In screen pixels from the top left.
    Vec2 Position{0, 0};
    /// Notches; positive is away from the player.
    float WheelSteps = 0;
};

/// The first touch and the keys. What the platform posts takes effect at the start of the next frame.
class Input {
public:
    static Input& Instance();

    void Post(PointerInput input) { _postedPointer.push_back(input); }
    void Post(Key key) { _postedKeys.push_back(key); }

    /// Where the screen is touched, in screen pixels from the top left.
    std::optional<Vec2> Touch() const { return _isTouching ? std::optional(_pointer) : std::nullopt; }
    /// Where it is or was last touched.
    Vec2 PointerPosition() const { return _pointer; }

    /// Whether the key went down in this frame.
    bool WasPressed(Key key) const;

    /// While `owner` is live it gets every key, and the game gets none. The last to ask comes first.
    void CaptureKeys(Component& owner, std::function<void(Key)> handler);

    /// Applies what was posted, in order, handing each pointer input to the UI. The frame loop calls it.
    void BeginFrame();

private:
    struct Capture {
        Handle<Component> Owner;
        std::function<void(Key)> Handler;
    };

    void Apply(const PointerInput& input);
    void Apply(Key key);

    std::vector<PointerInput> _postedPointer;
    std::vector<Key> _postedKeys;
    std::vector<Key> _pressedKeys;
    std::vector<Capture> _captures;
    Vec2 _pointer{0, 0};
    bool _isTouching = false;
};

}  // namespace orvalin
