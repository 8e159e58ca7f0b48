#pragma once

#include <optional>

#include "engine/render/Drawable.hpp"

namespace orvalin::board::view {

/// Keeps a drawable readable on either skin: it takes one tint on a dark camera background and another on a light one.
class SkinTint : public Component {
public:
    static void AddTo(Drawable& target, Color night, Color day);

    SkinTint(Drawable& target, Color night, Color day) : _target(target), _night(night), _day(day) {}

private:
    void Enabled() override { Refresh(); }
    void Update(float /*delta*/) override { Refresh(); }
    /// Writes the tint only when the skin has changed, so that an animator may fade the drawable.
    void Refresh();

    Handle<Drawable> _target;
    Color _night;
    Color _day;
    std::optional<bool> _isDay;
};

}  // namespace orvalin::board::view
