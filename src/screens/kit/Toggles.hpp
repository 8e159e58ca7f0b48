#pragma once

#include <array>

#include "engine/ui/Toggle.hpp"
#include "screens/kit/Buttons.hpp"

namespace orvalin::screens::kit {

/// A toggle that shows nothing but what is put on its face.
Toggle& AddBareToggle(SceneObject& parent, std::string name, const Place& place, bool isOn = false);

/// The two pictures of a switch: the first shows while it is on, the second while it is off.
using OnOffIcons = std::array<Handle<Image>, 2>;

void ShowOnOff(const OnOffIcons& icons, bool isOn);

struct IconSwitch {
    Toggle& Control;
    OnOffIcons Icons;
};

/// A tile, on at first, with the icons "icons/<icon>_on" and "_off", a caption and a sliding knob. Its owner switches
/// the icons.
IconSwitch AddIconSwitch(SceneObject& parent, std::string name, std::string_view icon, std::string captionKey,
                         const Place& place);

/// A box at the left of the place that shows a tick while it is on. The rest of the face is free for a label.
Toggle& AddCheckBox(SceneObject& parent, std::string name, const Place& place);

struct Tab {
    Toggle& Control;
    Label& Text;
};

/// A picture and words that stand on a raised plate while it is on. Its owner colours the words.
Tab AddTab(SceneObject& parent, std::string name, std::string key, std::string_view sprite, const Place& place);

}  // namespace orvalin::screens::kit
