#pragma once

#include "engine/render/Sorting.hpp"
#include "engine/render/View.hpp"
#include "engine/scene/SceneObject.hpp"

namespace orvalin {

/// Gives the UI below it a sorting; switched off, it hides that UI from the eye and the pointer while it runs on.
///
/// A canvas with none above it also makes its object cover the main camera's view, in units that show at least
/// 720 x 1280. It has that size from the moment it is made, so that layouts can be built on it while it is inactive.
class Canvas : public Component {
public:
    /// Adds a canvas with a raycaster to the object.
    static Canvas& AddTo(SceneObject& object, Sorting sort);

    /// Brings the outermost canvases in line with the main camera. The frame loop calls it.
    static void FollowCamera();

    Sorting Sort;

private:
    void Created() override { Enlist(); }
    void Enabled() override { Enlist(); }

    /// If it is outermost, covers the view from now on.
    void Enlist();
    bool IsOutermost() const;
    void Cover(const View& view);
};

}  // namespace orvalin
