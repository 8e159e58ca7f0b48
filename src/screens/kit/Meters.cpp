/*
 * Builds the progress bar, the gold counter and the star meter, and hands back references or
 * handles to the parts that callers go on to change. A star meter is driven from outside:
 * ShowCount sets its bar and text, ShowEarned swaps its chest, and neither touches what the other
 * shows. The gold counter recentres itself, through a component that looks at its button every
 * frame.
 */
#include "screens/kit/Meters.hpp"

#include <fmt/core.h>

#include "screens/kit/Motion.hpp"

namespace orvalin::screens::kit {
namespace {

/// Centres the gold counter's coin and amount in the pill while its plus sign is hidden.
class BalanceWithoutPlus : public Component {
public:
    BalanceWithoutPlus(Button& plus, SceneObject& contents) : _plus(plus), _contents(contents) {}

private:
    void LateUpdate(float /*delta*/) override {
        constexpr float kShift = 22;
        // With the plus shown, the coin starts 8 pixels from the pill's left (29 less half of 42)
        // and the amount ends 52 from its right. Moving by half the difference, (52 - 8) / 2 = 22,
        // leaves 30 on both sides.
        _contents->SetAnchoredPosition({_plus->IsLive() ? 0 : kShift, 0});
    }

    Handle<Button> _plus;
    Handle<SceneObject> _contents;
};

}  // namespace

Slider& AddProgressBar(SceneObject& parent, std::string name, const Place& place, Color color) {
    SceneObject& track = AddBox(parent, std::move(name), place, kWell, Corner::Medium).Object();
    Slider& slider = track.Add<Slider>(AddBox(track, "Fill", Fill(), color, Corner::Medium).Object());
    // The bar only displays a value, so the player must not be able to drag it.
    slider.Interactable = false;
    return slider;
}

GoldCounter AddGoldCounter(SceneObject& parent, std::string buttonName, const Place& place, Sorting sort) {
    SceneObject& root = AddNode(parent, "GoldBtnCanvas", place);
    Canvas& canvas = Canvas::AddTo(root, sort);
    SceneObject& pill = AddBox(root, "Pill", Fill(), kWell, Corner::Card).Object();
    SceneObject& contents = AddNode(pill, "Contents");
    Image& coin = AddImage(contents, "GoldIconImage", "pictures/coin", Left(29, 0, 42, 42));
    Label& amount = AddLabel(contents, "GoldText", "0", Fill(57, 0, 52, 0), {27});

    // The button is a sibling of the contents, not their parent, so switching it off takes the
    // plus away and leaves the coin and amount.
    Button& button = AddBareButton(pill, std::move(buttonName), Fill());
    SceneObject& disc = AddImage(FaceOf(button), "Disc", "ui/circle", Right(27, 0, 36, 36), kGo).Object();
    AddImage(disc, "Plus", "icons/plus", Fill(6));
    pill.Add<BalanceWithoutPlus>(button, contents);
    return {canvas, button, amount, coin, AddPopAnimator(pill, 1.12f)};
}

// `required` must not be zero. With 3 stars of 10 and `onToNext` 0.5 the bar stands at 0.35 while
// the labels still read "3/10". The sum is done in double because a float would lose single stars
// in large counts.
void StarMeter::ShowCount(std::int64_t stars, int required, float onToNext) const {
    StarRewardBarSlider->SetValue(
        static_cast<float>((static_cast<double>(stars) + onToNext) / static_cast<double>(required)));
    const std::string text = fmt::format("{}/{}", stars, required);
    for (const Handle<Label>& label : StarRewardTexts) label->SetText(text);
}

void StarMeter::ShowEarned(bool isEarned) const {
    CurrencyStarRewardBtn->Object().SetActive(isEarned);
    CurrencyStarRewardOffImage->Object().SetActive(!isEarned);
}

StarMeter AddStarMeter(SceneObject& parent, const Place& place, Color ground) {
    constexpr Place kChest = Right(44, 0, 52, 52);
    SceneObject& root = AddBox(parent, "StarMeter", place, ground, Corner::Card).Object();
    AddImage(root, "Star", "icons/star", Left(40, 0, 42, 42), kGold);

    StarMeter meter;
    // Equal margins above and below leave a bar 14 pixels high: a root 72 high gives 29 each. The
    // root's height is read once, so resizing it later changes the bar's thickness.
    const float barMargin = (root.Size().y - 14) / 2;
    meter.StarRewardBarSlider = AddProgressBar(root, "StarRewardBarSlider", Fill(76, barMargin, 184, barMargin));
    // Spans 78 to 174 pixels in from the right edge, between the chest, which ends at 70, and the
    // bar, which ends at 184.
    meter.StarRewardTexts = {AddLabel(root, "StarRewardText", {}, Right(126, 0, 96, 40), {26})};
    meter.CurrencyStarRewardOffImage =
        AddImage(root, "CurrencyStarRewardOffImage", "pictures/chest", kChest, kDim.WithAlpha(0.7f));

    Button& button = AddBareButton(root, "CurrencyStarRewardBtn", Fill());
    AddLoop(AddGlow(FaceOf(button), Right(44, 0, 130, 130), kGold.WithAlpha(0.7f)).Object(), Pulse(1.25f, 1.2f));
    // Wiggle animates rotation alone, so the scale set here stays. A pulse would overwrite it.
    AddLoop(AddImage(FaceOf(button), "Chest", "pictures/chest", kChest).Object().SetLocalScale(1.25f), Wiggle());
    meter.CurrencyStarRewardBtn = button;
    // Both chests share one place, so one must be off from the start.
    meter.ShowEarned(false);
    return meter;
}

}  // namespace orvalin::screens::kit
