#pragma once

#include <cstdint>

#include "engine/anim/Animator.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Slider.hpp"
#include "screens/kit/Buttons.hpp"

namespace orvalin::screens::kit {

Slider& AddProgressBar(SceneObject& parent, std::string name, const Place& place, Color color = kGold);

/// The gold counter, on a canvas of its own so that it can be lifted above a popup.
struct GoldCounter {
    Canvas& OwnCanvas;
    /// The whole pill and its plus sign. Hiding it leaves the amount in view.
    Button& ShopButton;
    Label& Amount;
    Image& Coin;
    /// Answers "Pop".
    Animator& PopAnimator;
};

/// The size that `AddGoldCounter` is drawn for.
inline constexpr Vec2 kGoldCounterSize{190, 56};

GoldCounter AddGoldCounter(SceneObject& parent, std::string buttonName, const Place& place, Sorting sort);

/// The progress toward the star reward.
struct StarMeter {
    Handle<Slider> StarRewardBarSlider;
    std::vector<Handle<Label>> StarRewardTexts;
    /// Shown over the whole meter once the reward is earned; the image shows until then.
    Handle<Button> CurrencyStarRewardBtn;
    Handle<Image> CurrencyStarRewardOffImage;

    /// The bar and the labels. `onToNext`, a part of one star, moves the bar on but not the labels.
    void ShowCount(std::int64_t stars, int required, float onToNext = 0) const;
    void ShowEarned(bool isEarned) const;
};

StarMeter AddStarMeter(SceneObject& parent, const Place& place, Color ground);

}  // namespace orvalin::screens::kit
