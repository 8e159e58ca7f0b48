#pragma once

#include "engine/ui/Button.hpp"
#include "screens/kit/Pictures.hpp"
#include "screens/kit/Texts.hpp"

/// Every control sinks and clicks, greys out while it is not interactable, and is at least 72 pixels to the touch.
namespace orvalin::screens::kit {

/// What a control shows goes on its face, which is the part that sinks.
SceneObject& FaceOf(Selectable& control);

/// Gives a control its touch area, click and look. Its object must have a child "Face".
void DressControl(Selectable& control);

/// A button that shows nothing but what is put on its face.
Button& AddBareButton(SceneObject& parent, std::string name, const Place& place);

/// A raised button with an empty face.
Button& AddButton(SceneObject& parent, std::string name, const Place& place, Color color = kRaised);

/// With words, and before them the sprite if one is named; one of "icons/" takes the colour of the words.
Button& AddTextButton(SceneObject& parent, std::string name, std::string key, const Place& place, Color color = kGo,
                      std::string_view sprite = {});

Button& AddIconButton(SceneObject& parent, std::string name, std::string_view sprite, const Place& place,
                      Color color = kRaised);

/// A button and the label on it.
struct LabelledButton {
    Button& Control;
    Label& Text;
};

/// With a price or another number, after the sprite if one is named.
LabelledButton AddPriceButton(SceneObject& parent, std::string name, const Place& place, Color color = kGo,
                              std::string_view sprite = {});

/// The offer of gold for a video: the video's mark, a coin and the amount.
LabelledButton AddVideoGoldButton(SceneObject& parent, std::string name, const Place& place);

/// The round "CloseBtn" in the top right corner of a card.
Button& AddCloseButton(SceneObject& card);

}  // namespace orvalin::screens::kit
