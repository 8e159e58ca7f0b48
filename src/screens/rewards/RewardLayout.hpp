#pragma once

#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/render/Label.hpp"
#include "screens/kit/Place.hpp"

/// What the layouts of the four reward popups share.
namespace orvalin::screens {

class DoubleRewardPopup;

inline constexpr float kRewardWidth = 620;
inline constexpr float kRewardRowWidth = 556;
inline constexpr float kRewardHeaderHeight = 190;

/// A picture that shines on the card's top edge, the title, and a line below it, which is returned.
SceneObject& AddRewardHeader(SceneObject& card, std::string_view sprite, std::string titleKey, std::string noteKey,
                             Color tint = kWhite);

/// The time until the next gifts, for showing in place of the header's line. Its holder is the label's parent.
Label& AddCountdown(SceneObject& card);

/// The popup's two buttons, at the bottom of the card.
void AddClaimButtons(SceneObject& card, DoubleRewardPopup& popup);

/// A tick in a disc. It shows at first and on "GetEnd", "Default" hides it, and "Get" stamps it on in a burst of
/// sparks.
Animator& AddTickMark(SceneObject& parent, std::string name, const kit::Place& place);

/// The child "Highlight", which covers a box and gives it a golden, glowing edge: this is the reward that is next.
void AddHighlight(SceneObject& box, float topEdge = 3);

/// A heap of coins that grows with `size`, from 0 to 3.
std::string CoinsPicture(int size);

/// A track that keeps the object at `path` shown or hidden.
AnimationTrack ShownTrack(std::string path, bool isShown);

}  // namespace orvalin::screens
