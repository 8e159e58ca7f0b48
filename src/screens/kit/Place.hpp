#pragma once

#include <string>

#include "engine/scene/SceneObject.hpp"

namespace orvalin::screens::kit {

/// Where a widget lies in its parent, in reference pixels: its anchors, and its corners from them.
struct Place {
    Vec2 AnchorMin;
    Vec2 AnchorMax;
    Vec2 OffsetMin;
    Vec2 OffsetMax;
};

/// A widget of `size` whose centre is `offset` from an anchor.
constexpr Place At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, offset - size * 0.5f, offset + size * 0.5f};
}

// The first two numbers place the widget's centre. From an edge they count inward; from the middle, right and up.
constexpr Place Center(float x, float y, float width, float height) {
    return At({0.5f, 0.5f}, {x, y}, {width, height});
}
constexpr Place Top(float x, float down, float width, float height) {
    return At({0.5f, 1}, {x, -down}, {width, height});
}
constexpr Place Bottom(float x, float up, float width, float height) {
    return At({0.5f, 0}, {x, up}, {width, height});
}
constexpr Place Left(float in, float y, float width, float height) {
    return At({0, 0.5f}, {in, y}, {width, height});
}
constexpr Place Right(float in, float y, float width, float height) {
    return At({1, 0.5f}, {-in, y}, {width, height});
}
constexpr Place TopLeft(float in, float down, float width, float height) {
    return At({0, 1}, {in, -down}, {width, height});
}
constexpr Place TopRight(float in, float down, float width, float height) {
    return At({1, 1}, {-in, -down}, {width, height});
}
constexpr Place BottomRight(float in, float up, float width, float height) {
    return At({1, 0}, {-in, up}, {width, height});
}

/// The parent's rectangle less these margins; a negative one reaches outside.
constexpr Place Fill(float left, float top, float right, float bottom) {
    return {{0, 0}, {1, 1}, {left, bottom}, {-right, -top}};
}
constexpr Place Fill(float margin = 0) {
    return Fill(margin, margin, margin, margin);
}

/// A band across the parent's whole width, along its top or bottom edge.
constexpr Place TopBand(float height) {
    return {{0, 1}, {1, 1}, {0, -height}, {0, 0}};
}
constexpr Place BottomBand(float height) {
    return {{0, 0}, {1, 0}, {0, 0}, {0, height}};
}

/// The offset of the centre of item `index` in a centred row of `count` items that are `step` apart.
constexpr float Spread(int index, int count, float step) {
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * step;
}

/// An empty object at that place.
inline SceneObject& AddNode(SceneObject& parent, std::string name, const Place& place = Fill()) {
    return parent.AddChild(std::move(name))
        .SetAnchors(place.AnchorMin, place.AnchorMax)
        .SetOffsets(place.OffsetMin, place.OffsetMax);
}

}  // namespace orvalin::screens::kit
