#pragma once

#include "engine/core/Color.hpp"
#include "engine/io/Graphics.hpp"
#include "engine/render/View.hpp"
#include "engine/scene/SceneObject.hpp"

namespace orvalin {

/// Looks at the world from its object's position. The live camera without a target that was enabled last is the main
/// one, and draws the screen; with none, the screen shows 720 x 1280 reference pixels around the origin.
class Camera : public Component {
public:
    static Camera* Main();
    /// The live ones, in the order in which they were enabled.
    static const std::vector<Handle<Camera>>& All();

    /// Half the height of the view, in world units.
    float OrthographicSize = 6.4f;
    Color Background = kBlack;
    /// With one, the camera draws into it in every drawn frame, and draws no canvas but those below its own object.
    std::shared_ptr<Texture> Target;

    /// Screen points are in screen pixels from the top left.
    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;

    View Sees() const { return {Object().Position(), OrthographicSize}; }

private:
    void Enabled() override;
    void Disabled() override;
};

/// The same through the main camera, or through the default view when there is none.
Vec2 ScreenToWorld(Vec2 screenPoint);
Vec2 WorldToScreen(Vec2 worldPoint);

}  // namespace orvalin
