#pragma once

#include <functional>
#include <string>

#include "engine/scene/SceneObject.hpp"

namespace orvalin {
class Button;
}

namespace orvalin::platform {

/// A modal screen of a local provider. Like a window of the system it lies over the whole game, takes the pointer and
/// every key whatever the game blocks, and runs on real time. It is built for one showing.
class Sheet final : public Component {
public:
    using Action = std::function<void()>;

    /// A hidden, empty sheet. The back key closes it and then runs `onBack`.
    static Sheet& Create(std::string name, Action onBack);

    /// A switched-off canvas above the game's own.
    static SceneObject& CreateCanvas(std::string name, int order);

    explicit Sheet(Action onBack) : _onBack(std::move(onBack)) {}

    /// Covers the screen, and springs open; a card goes on `Object()` instead.
    SceneObject& Page() const { return *Object().Find("Card"); }

    /// Makes the button close the sheet and then run the action.
    void CloseOn(Button& button, Action action);

    void Show();

private:
    void Close(const Action& action);

    Action _onBack;
};

}  // namespace orvalin::platform
