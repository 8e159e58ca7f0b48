/*
 * Builds two notices over the board: a coin counter near the upper right corner and a hint card
 * for the first stage. In both, the animator sits on an outer object and its clips reach a child
 * by name, so renaming "Pill" or "Card" means changing the clips too. The scene receives the
 * animators and the parts to fill in, and play starts the states through their triggers.
 */
#include "board/view/Palette.hpp"
#include "board/view/Pieces.hpp"
#include "board/view/Sections.hpp"
#include "engine/anim/Animator.hpp"
#include "framework/text/LocalizeTMTextMesh.hpp"

namespace orvalin::board::view {
namespace {

// The counter needs no trigger to close. After Open it grows for 0.3 seconds, lingers for 2.5 and
// shrinks for 0.25, about 3 seconds in all; a Pop leads into the same linger and close.
AnimatorController CoinCounterController() {
    constexpr float kLingerSeconds = 2.5f;
    // CloseEnd switches the pill off, so both Open and Pop have to switch it on again. Without
    // this track in Pop, coins that arrive at a closed counter would stay unseen.
    const AnimationTrack shown{"Pill", Animated::Active, {{0, 1}}};
    const auto scale = [](std::vector<Keyframe> keys) {
        return AnimationTrack{"Pill", Animated::Scale, std::move(keys)};
    };
    // The scales meet where states follow each other: Open and Pop end at 1, Linger holds 1 and
    // Close starts from 1. Close stops at 0.2, and CloseEnd then hides the rest.
    return {
        {.Name = "CollectCoin_CloseEnd", .Clip = {{"Pill", Animated::Active, {{0, 0}}}}},
        {.Name = "CollectCoin_Open",
         .Triggers = {"Open"},
         .Clip = {shown, scale({{0, 0.2f}, {0.3f, 1, Ease::OutBack}})},
         .Next = "CollectCoin_Linger"},
        {.Name = "CollectCoin_Pop",
         .Triggers = {"Pop"},
         .Clip = {shown, scale({{0, 1.2f}, {0.2f, 1, Ease::OutQuad}})},
         .Next = "CollectCoin_Linger"},
        {.Name = "CollectCoin_Linger", .Clip = {scale({{kLingerSeconds, 1}})}, .Next = "CollectCoin_Close"},
        {.Name = "CollectCoin_Close",
         .Clip = {scale({{0, 1}, {0.25f, 0.2f, Ease::InBack}})},
         .Next = "CollectCoin_CloseEnd"},
    };
}

}  // namespace

void BuildCoinCounter(SceneObject& parent, BoardScene& scene) {
    constexpr Vec2 kIconOffset{-0.4f, 0};
    SceneObject& counter = parent.AddChild("CollectCoin");
    // This puts the centre at (2.7, 3.74). The pill is 1.34 by 0.52, so it ends 0.15 short of the
    // right wall and 0.1 below the top.
    counter.SetLocalPosition(kField.Max - Vec2(0.82f, 0.36f));
    // The target lies where the icon does, but outside the pill, so it keeps its place while the
    // pill is scaled or switched off.
    scene.CollectCoinTargetTransform = counter.AddChild("Target").SetLocalPosition(kIconOffset);

    SceneObject& pill = counter.AddChild("Pill");
    AddSprite(pill, "ui/round_24", kMarkerSort, Color::Hex(0x364047, 0.95f)).Size = Vec2(1.34f, 0.52f);
    SpriteRenderer& icon = AddSprite(pill.AddChild("Icon").SetLocalPosition(kIconOffset), "pictures/coin", kMarkerSort);
    icon.Size = Vec2(0.4f);
    scene.CollectGoldIconRenderer = icon;
    scene.CollectGoldText =
        AddLabel(pill.AddChild("Count").SetLocalPosition({0.2f, 0}), 26, {0.7f, 0}, kMarkerTextSort);
    scene.CollectCoinAnim = counter.Add<Animator>(CoinCounterController());
}

void BuildFirstStageHint(SceneObject& parent, BoardScene& scene) {
    SceneObject& hint = parent.AddChild("Stage1HelpText").SetLocalPosition({0, 0.7f});
    hint.SetActive(false);
    SceneObject& card = hint.AddChild("Card");
    AddSprite(card, "ui/round_24", kMarkerSort, Color::Hex(0x2A3136, 0.94f)).Size = Vec2(5.6f, 1.1f);
    Label& label = AddLabel(card.AddChild("Text"), 30, {5.2f, 0.9f}, kMarkerTextSort);
    label.Wraps = true;
    // A fixed light tint will do, as the card behind the text is dark on either skin.
    label.Tint = kText;
    label.Object().Add<framework::LocalizeTMTextMesh>("BOARD_AIM_HINT");
    scene.Stage1HelpTextMesh = label;
    // Close shrinks the card to nothing, so it is out of sight in Closed although its object is
    // still active.
    scene.Stage1HelpTextAnim = hint.Add<Animator>(AnimatorController{
        {.Name = "Open",
         .Triggers = {"Open"},
         .Clip = {{"Card", Animated::Scale, {{0, 0.2f}, {0.35f, 1, Ease::OutBack}}}}},
        {.Name = "Close",
         .Triggers = {"Close"},
         .Clip = {{"Card", Animated::Scale, {{0, 1}, {0.25f, 0, Ease::InBack}}}},
         .Next = "Closed"},
        {.Name = "Closed"},
    });
}

}  // namespace orvalin::board::view
