/*
 * Fits the outermost canvases to the main camera's view. They are held in a list shared by the
 * whole runtime, which canvases join through Enlist and which FollowCamera goes through, dropping
 * those destroyed or since placed under another canvas.
 */
#include "engine/ui/Canvas.hpp"

#include "engine/scene/Singleton.hpp"
#include "engine/ui/Raycaster.hpp"

namespace orvalin {
namespace {

std::vector<Handle<Canvas>>& OutermostCanvases() {
    return Singleton<std::vector<Handle<Canvas>>>();
}

}  // namespace

Canvas& Canvas::AddTo(SceneObject& object, Sorting sort) {
    Canvas& canvas = object.Add<Canvas>();
    canvas.Sort = sort;
    canvas.Enlist();
    object.Add<Raycaster>();
    return canvas;
}

void Canvas::FollowCamera() {
    const View view = View::Main();
    std::erase_if(OutermostCanvases(), [&](const Handle<Canvas>& canvas) {
        if (!canvas) return true;
        if (canvas->IsOutermost()) {
            canvas->Cover(view);
            return false;
        }
        // It has come to lie within another, whose units it now shares.
        canvas->Object().SetLocalScale(1).Stretch();
        return true;
    });
}

void Canvas::Enlist() {
    if (!IsOutermost()) return;
    auto& canvases = OutermostCanvases();
    const auto isThis = [this](const Handle<Canvas>& canvas) { return canvas.Get() == this; };
    // Enlist runs on creation, on enabling and from AddTo, so the canvas may be listed already.
    if (std::none_of(canvases.begin(), canvases.end(), isThis)) canvases.emplace_back(this);
    Cover(View::Main());
}

bool Canvas::IsOutermost() const {
    const SceneObject* parent = Object().Parent();
    return !parent || !parent->GetInParents<Canvas>();
}

void Canvas::Cover(const View& view) {
    const Vec2 size = ScreenInReferencePixels();
    // The world size of one reference pixel: a half height of 6.4 over 1280 pixels gives 0.01.
    float unit = 2 * view.HalfHeight / size.y;
    // Rounding must not leave the scale a hair off the usual one, so a near match becomes exact.
    if (Approximately(unit, 1 / kPixelsPerUnit)) unit = 1 / kPixelsPerUnit;
    const Vec2 middle{0.5f, 0.5f};
    Object().SetAnchor(middle).SetPivot(middle).SetSize(size).SetLocalScale(unit).SetPosition(view.Center);
}

}  // namespace orvalin
