/*
 * Adds one drawable component to the given object, sets what the board's pieces have in common and
 * returns it by reference, so that a caller can refine it further.
 */
#include "board/view/Pieces.hpp"

#include "board/view/Palette.hpp"
#include "engine/scene/Resources.hpp"

namespace orvalin::board::view {

SpriteRenderer& AddSprite(SceneObject& object, std::string_view sprite, Sorting sort, Color tint) {
    auto& renderer = object.Add<SpriteRenderer>(SpriteNamed(sprite));
    renderer.Sort = sort;
    renderer.Tint = tint;
    return renderer;
}

Label& AddLabel(SceneObject& object, float fontSize, Vec2 room, Sorting sort) {
    // The label starts empty; its text is filled in later.
    auto& label = object.SetSize(room).Add<Label>("", fontSize);
    label.Sort = sort;
    label.Material = kTextShadow;
    return label;
}

LineRenderer& AddLine(SceneObject& object, std::string_view sprite, float width, Sorting sort) {
    auto& line = object.Add<LineRenderer>();
    line.Picture = SpriteNamed(sprite);
    line.Width = width;
    line.Sort = sort;
    return line;
}

ParticleSystem& AddParticles(SceneObject& object, Color tint, ParticleSettings settings) {
    // The settings are a copy of the caller's own, so they can be moved from here.
    auto& particles = object.Add<ParticleSystem>(std::move(settings));
    // A default only: debris and the fly trail replace it after the call.
    particles.Sort = kEffectSort;
    particles.Tint = tint;
    return particles;
}

}  // namespace orvalin::board::view
