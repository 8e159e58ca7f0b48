/*
 * Shows the gold amount on a button and runs the video behind it; the result either pays or
 * unlocks the button.
 */
#include "screens/results/VideoGold.hpp"

#include "framework/text/NumberText.hpp"
#include "screens/feedback/Grants.hpp"
#include "services/ads/RewardedVideo.hpp"

namespace orvalin::screens {

void BindVideoGold(Button& button, Label& amountText, std::function<void()> onWatched) {
    const Handle<Button> control = button;
    const auto onResult = [control, onWatched = std::move(onWatched)](bool isWatched) {
        // After a watched video the button stays locked, so the gold can't be claimed again by
        // another tap.
        control->Interactable = !isWatched;
        if (!isWatched) return;
        if (onWatched) onWatched();
        GrantGold(VideoGoldQuantity());
    };
    amountText.SetText(framework::NumberText(VideoGoldQuantity()));
    button.OnClick.Set([control, onResult] {
        // If no video starts, the button stays usable for another try.
        if (services::ShowRewardedVideo(onResult)) control->Interactable = false;
    });
}

}  // namespace orvalin::screens
