#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Math.hpp"
#include "engine/physics/Collider.hpp"

namespace orvalin::board::view {

/// What a kind of brick looks like and what a ball meets of it. Its template for the board and its picture for the
/// screens are both built from this. Lengths are in reference pixels, but for the collider's.
struct BrickLook {
    /// A picture over the body.
    struct Mark {
        std::string Name;
        std::string Sprite;
        Vec2 Offset{0, 0};
        /// Without one it has the size of its sprite.
        std::optional<float> Side;
        Color Tint;
    };
    /// Where the hit points are written.
    struct Number {
        Vec2 Offset{0, 0};
        float Width = 52;
        float FontSize = 26;
        Color Tint;
    };
    enum class Motion { None, Shield, Swirl, Twinkle };

    std::string Id;
    /// The sprite of a solid brick's body, which has a "_sheen" and an "_outline" beside it. Items have none.
    std::string Body;
    /// The board replaces it on the kinds that are coloured by their hit points.
    Color BodyTint;
    Vec2 Cells{1, 1};
    Collider::Shape Shape;
    std::vector<Mark> Marks;
    std::optional<Number> HitPoints;
    /// What an item says, such as "+2".
    std::string Caption;
    Motion Moves = Motion::None;

    static constexpr float kCaptionSize = 21;
};

/// One for every row of the brick table.
const std::vector<BrickLook>& BrickLooks();

}  // namespace orvalin::board::view
