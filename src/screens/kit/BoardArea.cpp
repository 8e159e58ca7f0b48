#include "screens/kit/BoardArea.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/View.hpp"
#include "screens/ShowPopup.hpp"

namespace orvalin::screens {

namespace {

class FollowField : public Component {
    void Enabled() override { Follow(); }
    void LateUpdate(float /*delta*/) override { Follow(); }

    /// Only upward and downward: a canvas holds still on the screen while the camera shakes from side to side.
    void Follow() {
        const SpriteRenderer& field = *Scene().GameStretchBGSprRender;
        const float center = field.Object().Position().y;
        const float top = field.Object().ToWorld().Point({0, field.Size->y / 2}).y;
        const float offset = (center - Object().Parent()->Position().y) * kPixelsPerUnit;
        Object().SetSize(Vec2(field.Size->x, 2 * (top - center)) * kPixelsPerUnit).SetLocalPosition({0, offset});
    }
};

}  // namespace

SceneObject& AddBoardArea(SceneObject& parent) {
    SceneObject& area = parent.AddChild("BoardArea");
    area.Add<FollowField>();
    return area;
}

kit::Place TrayPlace() {
    return kit::Bottom(0, -kTrayHeight / 2, kReferenceScreen.x, kTrayHeight);
}

}  // namespace orvalin::screens
