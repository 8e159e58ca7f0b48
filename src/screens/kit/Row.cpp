/*
 * Lays out a row's active children afresh every frame, so hiding, showing or resizing one needs no
 * call. A first pass adds up the widths and gaps, and a second places the children from left to
 * right.
 */
#include "screens/kit/Row.hpp"

namespace orvalin::screens::kit {
namespace {

class Row : public Component {
public:
    explicit Row(float gap) : _gap(gap) {}

private:
    void LateUpdate(float /*delta*/) override {
        float width = 0;
        // Starts at -1 so that n children count n - 1 gaps.
        float gapCount = -1;
        ForEachActiveChild([&](SceneObject& child) {
            width += child.Size().x;
            ++gapCount;
        });
        // Three children of 100 in a row of 320 get 10 instead of a wanted 20; in a row of 280 the
        // gap is -10 and they overlap. The floor of 1 avoids dividing by zero for a lone child,
        // whose gap is then multiplied by 0.
        const float gap = std::min(_gap, (Object().Size().x - width) / std::max(gapCount, 1.0f));

        float left = -(width + gap * gapCount) / 2;
        ForEachActiveChild([&](SceneObject& child) {
            child.SetLocalPosition({left + child.Size().x / 2, child.LocalPosition().y});
            left += child.Size().x + gap;
        });
    }

    void ForEachActiveChild(auto visit) const {
        for (std::size_t i = 0; i < Object().ChildCount(); ++i) {
            if (Object().Child(i).IsActive()) visit(Object().Child(i));
        }
    }

    float _gap;
};

}  // namespace

SceneObject& AddRow(SceneObject& parent, std::string name, const Place& place, float gap) {
    SceneObject& row = AddNode(parent, std::move(name), place);
    row.Add<Row>(gap);
    return row;
}

}  // namespace orvalin::screens::kit
