#pragma once

#include <optional>

#include "engine/render/Drawable.hpp"

namespace orvalin::board::view {

/// Keeps a drawable readable on either skin: it takes one tint on a dark camera background and another on a light one.
class SkinTint : public Component {
public:
    static void AddTo(Drawable& target, Color night, Color day);
    /// For a drawable that lies on the camera's background alone: it takes the opaque colour that its tint blends to
    /// there, which is far cheaper to fill and looks the same.
    static void AddOverBackgroundTo(Drawable& target, Color night, Color day);

    SkinTint(Drawable& target, Color night, Color day, bool isOverBackground = false)
        : _target(target), _night(night), _day(day), _isOverBackground(isOverBackground) {}

private:
    void Enabled() override { Refresh(); }
    void Update(float /*delta*/) override { Refresh(); }
    /// Writes the tint only when the camera's background has changed, so that an animator may fade the drawable.
    void Refresh();

    Handle<Drawable> _target;
    Color _night;
    Color _day;
    bool _isOverBackground;
    std::optional<Color> _background;
};

}  // namespace orvalin::board::view
