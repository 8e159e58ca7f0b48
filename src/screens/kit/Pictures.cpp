/*
 * Builds the kit's images, from a single sprite up to raised boxes, rays and spinners. AddImage
 * creates the sprite images, and the others choose a sprite for it, layer several calls or attach
 * a loop. Children are added from back to front, so the order of the calls decides what covers
 * what.
 */
#include "screens/kit/Pictures.hpp"

#include <fmt/core.h>

#include "engine/scene/Resources.hpp"
#include "screens/kit/Motion.hpp"

namespace orvalin::screens::kit {

Image& AddImage(SceneObject& parent, std::string name, std::string_view sprite, const Place& place, Color tint) {
    Image& image = AddNode(parent, std::move(name), place).Add<Image>(sprite.empty() ? nullptr : SpriteNamed(sprite));
    image.Tint = tint;
    // A sprite with no left or top border counts as unsliced and keeps its proportions. This is
    // decided once: a picture set later inherits the choice made for an empty one, which is to
    // keep them.
    image.KeepsAspect = !image.Picture || image.Picture->Slice.Left + image.Picture->Slice.Top == 0;
    return image;
}

Image& AddBox(SceneObject& parent, std::string name, const Place& place, Color color, Corner corner) {
    // The enum's number is part of the sprite's name, Medium giving "ui/round_16", so a new corner
    // size needs a sprite to match.
    const std::string sprite =
        corner == Corner::Square ? "white" : fmt::format("ui/round_{}", static_cast<int>(corner));
    Image& box = AddImage(parent, std::move(name), sprite, place, color);
    // A box has to cover its whole place even where its sprite is not sliced.
    box.KeepsAspect = false;
    return box;
}

SceneObject& AddRaisedBox(SceneObject& parent, std::string name, const Place& place, Color color, Corner corner) {
    constexpr float kLip = 6;
    constexpr float kLipBrightness = 0.64f;
    SceneObject& root = AddNode(parent, std::move(name), place);
    // The lip starts 6 pixels below the top and the face stops 6 above the bottom, so just the
    // lip's lowest 6 pixels show.
    AddBox(root, "Lip", Fill(0, kLip, 0, 0), Darkened(color, kLipBrightness), corner);
    SceneObject& face = AddBox(root, "Face", Fill(0, 0, 0, kLip), color, corner).Object();
    AddImage(face, "Sheen", corner >= Corner::Large ? "ui/sheen_24" : "ui/sheen_16", Fill());
    return face;
}

void AddTouchArea(SceneObject& object) {
    object.Add<Image>().TakesPointer = true;
}

Image& AddGlow(SceneObject& parent, const Place& place, Color color) {
    Image& glow = AddImage(parent, "Glow", "ui/glow", place, color);
    glow.KeepsAspect = false;
    return glow;
}

SceneObject& AddRays(SceneObject& parent, const Place& place, Color color) {
    SceneObject& root = AddNode(parent, "Rays", place);
    AddGlow(root, Fill(), color.WithAlpha(0.4f));
    // The spin is on the burst alone, so the root and the halo stay still. WithAlpha replaces the
    // alpha of the colour passed in.
    AddLoop(AddImage(root, "Burst", "ui/rays", Fill(), color.WithAlpha(0.4f)).Object(), Spin(18));
    return root;
}

SceneObject& AddSpinner(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& spinner = AddImage(parent, std::move(name), "ui/spinner", place, kText).Object();
    AddLoop(spinner, Spin(0.9f));
    return spinner;
}

}  // namespace orvalin::screens::kit
