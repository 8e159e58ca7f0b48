/*
 * Puts a scroll view, a fade at its foot and a thumb on one area, and updates the two hints each
 * frame from the view's offset and range. The hints only read the view, so dragging the thumb is
 * not provided for here.
 */
#include "screens/kit/ScrollArea.hpp"

#include <algorithm>

#include "screens/kit/Palette.hpp"
#include "screens/kit/Pictures.hpp"

namespace orvalin::screens::kit {
namespace {

constexpr float kFadeHeight = 44;
constexpr float kThumbWidth = 6;
constexpr float kThumbMargin = 8;

class ScrollHints : public Component {
public:
    ScrollHints(ScrollView& view, SceneObject& thumb, Image& fade) : _view(view), _thumb(thumb), _fade(fade) {}

private:
    void LateUpdate(float /*delta*/) override {
        const float range = _view->MaxOffset();
        // Keeps the thumb on its track when the view is pulled past either end.
        const float offset = std::clamp(_view->Offset(), 0.0f, range);
        // The fade thins out over the last 44 pixels: with 22 left to scroll it is half clear, and
        // at the end it is gone. It is set before the early return so that it also clears when
        // everything fits.
        _fade->Tint.a = std::min(1.0f, (range - offset) / kFadeHeight);
        _thumb->SetActive(range > 0);
        if (range <= 0) return;

        const float height = Object().Size().y;
        const float track = height - 2 * kThumbMargin;
        // The thumb takes the share of its track that the view takes of the content. A height of
        // 400 and a range of 400 give a track of 384 and a thumb of 192; at offset 200 its centre
        // is 200 below the top.
        const float length = track * height / (height + range);
        _thumb->SetSize({kThumbWidth, length});
        _thumb->SetAnchoredPosition({-kThumbMargin, -kThumbMargin - length / 2 - (track - length) * offset / range});
    }

    Handle<ScrollView> _view;
    Handle<SceneObject> _thumb;
    Handle<Image> _fade;
};

}  // namespace

ScrollView& AddScrollArea(SceneObject& parent, std::string name, const Place& place, Color ground) {
    SceneObject& area = AddNode(parent, std::move(name), place);
    ScrollView& view = ScrollView::AddTo(area);
    Image& fade = AddImage(area, "Fade", "board/fade_up", BottomBand(kFadeHeight), ground);
    fade.KeepsAspect = false;
    // The thumb must be anchored at the top right, from where its position is counted. Its size
    // stays zero until the first update.
    area.Add<ScrollHints>(view, AddBox(area, "Thumb", TopRight(0, 0, 0, 0), kLine, Corner::Small).Object(), fade);
    return view;
}

}  // namespace orvalin::screens::kit
