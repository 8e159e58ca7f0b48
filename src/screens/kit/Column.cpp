/*
 * Stacks an object's active children from its top down, anew in each LateUpdate, so showing,
 * hiding or resizing one moves those below it without a call from outside.
 */
#include "screens/kit/Column.hpp"

namespace orvalin::screens::kit {
namespace {

class Column : public Component {
public:
    explicit Column(float gap) : _gap(gap) {}

private:
    void LateUpdate(float /*delta*/) override {
        float top = 0;
        for (std::size_t i = 0; i < Object().ChildCount(); ++i) {
            SceneObject& child = Object().Child(i);
            // Skipped before the gap is added, so a hidden child leaves no space behind.
            if (!child.IsActive()) continue;
            const float height = child.Size().y;
            // With heights of 92 and 112 and a gap of 20, the first child reaches from 0 to -92
            // and the second from -112 to -224.
            child.SetOffsets({0, -top - height}, {0, -top});
            top += height + _gap;
        }
    }

    float _gap;
};

}  // namespace

SceneObject& AddColumn(SceneObject& parent, std::string name, const Place& place, float gap) {
    SceneObject& column = AddNode(parent, std::move(name), place);
    column.Add<Column>(gap);
    return column;
}

}  // namespace orvalin::screens::kit
