#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/SceneObject.hpp"

namespace orvalin {

/// A component that hands the name of each of its steps to a function. Without one it is a plain host for routines.
class Scripted final : public Component {
public:
    using Script = std::function<void(Scripted& self, std::string_view step)>;

    explicit Scripted(Script script = {}) : _script(std::move(script)) {}

    /// A script that acts in one step alone.
    static Script On(std::string_view wanted, std::function<void(Scripted&)> action) {
        return [wanted, action = std::move(action)](Scripted& self, std::string_view step) {
            if (step == wanted) action(self);
        };
    }

private:
    void Created() override { Run("Created"); }
    void Enabled() override { Run("Enabled"); }
    void Started() override { Run("Started"); }
    void Disabled() override { Run("Disabled"); }
    void Destroyed() override { Run("Destroyed"); }
    void Update(float /*delta*/) override { Run("Update"); }
    void Animate(float /*delta*/) override { Run("Animate"); }
    void LateUpdate(float /*delta*/) override { Run("LateUpdate"); }
    void AppPaused(bool isPaused) override { Run(isPaused ? "Paused" : "Resumed"); }
    void AppQuitting() override { Run("Quitting"); }

    void Run(std::string_view step) {
        if (_script) _script(*this, step);
    }

    Script _script;
};

}  // namespace orvalin
