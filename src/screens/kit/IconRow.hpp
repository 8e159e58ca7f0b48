#pragma once

#include "engine/render/Label.hpp"
#include "engine/ui/Image.hpp"

namespace orvalin::screens::kit {

/// Keeps an icon and the label after it centred together in its object, whatever the label says.
class IconRow : public Component {
public:
    /// Adds the icon, sized to suit the label, which must be a child of `row`.
    static Image& AddTo(SceneObject& row, std::string_view sprite, Label& label);

    IconRow(SceneObject& icon, Label& label) : _icon(icon), _label(label) {}

private:
    void LateUpdate(float delta) override;

    Handle<SceneObject> _icon;
    Handle<Label> _label;
    /// What the row was last arranged for.
    std::optional<std::string> _text;
    const Font* _typeface = nullptr;
};

}  // namespace orvalin::screens::kit
