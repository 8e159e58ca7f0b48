/*
 * Goes through the draw list in its order, and keeps the text of labels that have something to
 * show within the screen and their own clip.
 */
#include "drive/VisibleTexts.hpp"

#include "engine/io/Device.hpp"
#include "engine/render/Bounds.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Label.hpp"
#include "engine/render/text/RichText.hpp"

namespace orvalin::drive {
namespace {

bool IsSeen(const Label& label, const Rect& view) {
    const Affine& toWorld = label.Object().ToWorld();
    // The cross product is 0 when the object is scaled to nothing along an axis, so its text would
    // cover no area.
    const bool isFlattened = Cross(toWorld.X, toWorld.Y) == 0;
    return !label.Text().empty() && label.MaxVisibleCharacters != 0 && !isFlattened && HasArea(view) &&
           view.Overlaps(label.Object().WorldRect());
}

}  // namespace

std::vector<std::string> VisibleTexts() {
    const Vec2 size = Device::Instance().Info().ScreenSize;
    // Screen y grows downwards, so the lower left corner is at the full height.
    const Rect screen{ScreenToWorld({0, size.y}), ScreenToWorld({size.x, 0})};

    std::vector<std::string> texts;
    DrawList drawables;
    for (const DrawList::Entry& entry : drawables.Visible()) {
        const auto* const label = dynamic_cast<const Label*>(entry.Item);
        // An entry without a clip is held against the screen alone.
        if (!label || !IsSeen(*label, Intersection(screen, entry.Around.Clip.value_or(screen)))) continue;
        // Rich text is given without its markup, as the player reads it.
        texts.push_back(label->IsRich ? RichText::Parse(label->Text()).Plain : label->Text());
    }
    return texts;
}

}  // namespace orvalin::drive
