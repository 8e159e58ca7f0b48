/*
 * Builds the feedback that floats over the screens: reward icons, gain labels and toasts.
 * BuildFeedback makes the roots and hands each pool a builder function, which assembles one object
 * and fills in the handles of its component. The icons are sprites under a plain root, while
 * labels and toasts sit on canvases with a sorting of their own. The builders set up looks and
 * animation only; the components play them.
 */
#include "screens/feedback/FeedbackLayout.hpp"

#include "engine/scene/ObjectPool.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "screens/feedback/UICommonNotification.hpp"
#include "screens/feedback/UIGetRewardInfoItemPanel.hpp"
#include "screens/feedback/UserRewardItem.hpp"
#include "screens/kit/Motion.hpp"
#include "screens/kit/Pictures.hpp"
#include "screens/kit/Sortings.hpp"
#include "screens/kit/Texts.hpp"

namespace orvalin::screens {
namespace {

using namespace kit;

// The picture may be null, as for an item icon, whose renderer is kept so that its sprite can be
// set later.
SpriteRenderer& AddFlyingSprite(SceneObject& parent, const Sprite* picture, float size) {
    auto& renderer = parent.AddChild("Sprite").Add<SpriteRenderer>(picture);
    renderer.Size = Vec2(size);
    renderer.Sort = kRewardSorting;
    return renderer;
}

void BuildRewardIcon(SceneObject& root) {
    auto& icon = root.Add<UserRewardItem>();
    // The order matters: below, index 0 gets the coin and index 1 the renderer for an item's
    // picture.
    icon.RewardIconRoots = {root.AddChild("Gold"), root.AddChild("Item")};
    // Both kinds get a faint glow of 1.3, wider than the coin's 0.6 and the item's 0.8, so that it
    // shows around them.
    for (const Handle<SceneObject>& kind : icon.RewardIconRoots)
        AddFlyingSprite(*kind, SpriteNamed("ui/glow"), 1.3f).Tint = kGold.WithAlpha(0.35f);
    AddFlyingSprite(*icon.RewardIconRoots[0], SpriteNamed("pictures/coin"), 0.6f);
    icon.ItemRenderer = AddFlyingSprite(*icon.RewardIconRoots[1], nullptr, 0.8f);
}

UIGetRewardInfoItemPanel::GetRewardInfoItemAsset AddGain(SceneObject& root, std::string name, const Place& place,
                                                         TextAlign align) {
    SceneObject& gain = AddNode(root, std::move(name), place);
    gain.Add<CanvasGroup>();
    Label& text = AddLabel(gain, "QuantityText", {}, Fill(), {28, kGold, align});
    text.Material = {{0, -2}, kBlack.WithAlpha(0.7f)};

    AnimationClip rise = SpringIn(0.4f, 0.3f);
    // Over 1.2 seconds the label climbs 12 units, from -6 to 6, and fades during the last 0.3.
    // Both tracks join the spring-in within one clip, so they start together.
    rise.push_back({"", Animated::OffsetY, {{0, -6}, {1.2f, 6, Ease::OutCubic}}});
    rise.push_back({"", Animated::Alpha, {{0.9f, 1}, {1.2f, 0}}});
    // The opening state leads on to Done, which has no clip, so the label's end can be told by the
    // state it is in.
    Animator& animator = gain.Add<Animator>(AnimatorController{
        {.Name = "GetRewardInfoItemGold_Open", .Clip = std::move(rise), .Next = "Done"},
        {.Name = "Done"},
    });
    // It starts hidden, so of the two variants only the one that is activated shows.
    gain.SetActive(false);
    return {animator, text};
}

void BuildGainLabel(SceneObject& root) {
    constexpr float kWidth = 240;
    constexpr float kGap = 12;
    // The label's point is 100 pixels above the counter, where the banner or the screen's edge would hide it, so its
    // content hangs in the narrow gap under the counter, clear of the buttons below, and rises toward it.
    const auto under = AddGain(root, "Gold", Center(0, -140, kWidth, 34), TextAlign::Center);
    // A popup that lifts the counter begins right under it; there the point is the counter's left end.
    const auto beside = AddGain(root, "GoldBeside", Center(-kGap - kWidth / 2, 0, kWidth, 34), TextAlign::Right);
    root.Add<UIGetRewardInfoItemPanel>().TheGetRewardInfoItemAsset = {under, beside};
}

void BuildToast(SceneObject& root) {
    auto& toast = root.Add<UICommonNotification>();
    toast.RegionTrans = AddNode(root, "Region", Center(0, 0, 620, 104));
    SceneObject& pill = AddBox(*toast.RegionTrans, "Pill", Fill(0, 6, 0, 6), kLine, Corner::Card).Object();
    pill.Add<CanvasGroup>();
    // The inset of 2 leaves a rim of the outer box's colour as a border.
    AddBox(pill, "Ground", Fill(2), kWell, Corner::Card);
    toast.Image = AddImage(pill, "Image", "icons/bell_on", Center(0, 0, 56, 56));
    toast.TextLoc = AddText(pill, "Text", {}, Fill(28, 6, 28, 6), kBodyStyle);
    // AddText puts the label on the same object as the localized text, so both handles refer to
    // one node.
    toast.Text = toast.TextLoc->Object().Get<Label>();

    AnimationClip open = SpringIn(0.7f, 0.25f);
    open.push_back({"", Animated::Alpha, {{0, 0}, {0.12f, 1}}});
    // Neither state names a next one, so an open toast stays until CloseNotify is triggered. It
    // fades in over 0.12 seconds and out over 0.25.
    toast.TheAnimator = pill.Add<Animator>(AnimatorController{
        {.Name = "OpenPopup", .Triggers = {"Open"}, .Clip = std::move(open)},
        {.Name = "CloseNotify", .Triggers = {"CloseNotify"}, .Clip = {{"", Animated::Alpha, {{0, 1}, {0.25f, 0}}}}},
    });
    // Runs on unscaled time, so that a change of game speed does not alter how the toast moves.
    toast.TheAnimator->IsUnscaled = true;
}

/// Nothing on it takes the pointer.
SceneObject& AddCanvas(SceneObject& parent, std::string name, Sorting sort) {
    SceneObject& object = parent.AddChild(std::move(name));
    Canvas::AddTo(object, sort);
    return object;
}

}  // namespace

void BuildFeedback(SceneObject& parent, shell::SceneInstanceManager& scene) {
    scene.UserRewardRoot = parent.AddChild("UserRewardRoot");
    scene.UserRewardPool = parent.AddChild("UserRewardPool").Add<ObjectPool>(BuildRewardIcon, 20);

    scene.GetRewardInfoItemRoot = AddCanvas(parent, "Canvas_Rewards", kRewardSorting);
    scene.GetRewardInfoItemPool =
        scene.GetRewardInfoItemRoot->AddChild("GetRewardInfoItemPool").Add<ObjectPool>(BuildGainLabel, 2);

    // Toasts get a separate canvas because their sorting differs from that of the rewards. Their
    // root is apart from the pool that makes them.
    SceneObject& toasts = AddCanvas(parent, "Canvas_Toasts", kToastSorting);
    scene.UICommonNotificationRoot = AddNode(toasts, "UICommonNotificationRoot", Bottom(0, 260, 0, 0));
    scene.UICommonNotificationPool = toasts.AddChild("UICommonNotificationPool").Add<ObjectPool>(BuildToast, 3);
}

}  // namespace orvalin::screens
