/*
 * Builds the controls below the board as two groups in the same place, one for aiming and one for
 * the volley, and stores their handles in the panel. Triggers slide a group in or out by animating
 * its alpha and offset, and small components read or write alpha every frame to decide what takes
 * the pointer and what fades at the game's end. The panel's OnCreate hooks its click handlers to
 * these buttons, so the tray must be built before that runs.
 */
#include "data/constant/Economy.hpp"
#include "data/tables/DataManager.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "screens/CurrentGame.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/hud/HudSections.hpp"
#include "screens/kit/Buttons.hpp"
#include "screens/kit/Motion.hpp"
#include "screens/kit/Palette.hpp"
#include "screens/kit/Pictures.hpp"
#include "screens/kit/Texts.hpp"

namespace orvalin::screens {

using namespace kit;

namespace {

constexpr float kRowY = 4;
constexpr float kButtonHeight = 102;
/// The middle of the four items, between the mana gauge and the ball button.
constexpr float kItemsX = 7;
// A button is 98 wide, so a step of 112 leaves a gap of 14 between neighbours.
constexpr float kItemStep = 112;

/// Lets the pointer through a group that has faded out, since the two groups of controls lie on top of each other.
class TouchWhileVisible : public Component {
public:
    explicit TouchWhileVisible(CanvasGroup& group) : _group(group) {}

private:
    // Going by alpha instead of by trigger covers slides and forced poses alike: the group takes
    // the pointer only while it is more than half visible.
    void LateUpdate(float /*delta*/) override { _group->BlocksPointer = _group->Alpha > 0.5f; }

    Handle<CanvasGroup> _group;
};

/// Fades a group out once the game has ended, since no further turn comes to put it away.
class ShownDuringPlay : public Component {
public:
    explicit ShownDuringPlay(CanvasGroup& group) : _group(group) {}

private:
    void LateUpdate(float delta) override {
        using enum board::OVWorld::State;
        constexpr float kFadeSeconds = 0.15f;
        const bool hasEnded = CurrentWorld().TheState == GameOver || CurrentWorld().TheState == None;
        // A full fade takes 0.15 s: a frame of 0.015 s moves alpha by 0.1, and the clamp stops it
        // at either end. This is the alpha of the outer "Volley" group, so it does not fight the
        // slide clips, which write that of the group inside.
        _group->Alpha = std::clamp(_group->Alpha + (hasEnded ? -delta : delta) / kFadeSeconds, 0.0f, 1.0f);
    }

    Handle<CanvasGroup> _group;
};

/// Shows the ball that is in use.
class SelectedBallIcon : public Component {
public:
    explicit SelectedBallIcon(Image& icon) : _icon(icon) {}

private:
    // Copying the picture every frame means that a change of ball needs no call to this button.
    void LateUpdate(float /*delta*/) override { _icon->Picture = Scene().FirstBallOriginRenderer->Picture; }

    Handle<Image> _icon;
};

// The offset follows from the alpha: 0 puts the group 36 lower, 1 puts it in its place. Showing
// thus runs from -36 to 0 and hiding from 0 to -36, and each ends exactly in the pose that Hold
// gives for the same alpha.
AnimationClip Slide(float fromAlpha, float toAlpha, float seconds, Ease curve) {
    constexpr float kDrop = -36;
    return {{"", Animated::Alpha, {{0, fromAlpha}, {seconds, toAlpha}}},
            {"", Animated::OffsetY, {{0, kDrop * (1 - fromAlpha)}, {seconds, kDrop * (1 - toAlpha), curve}}}};
}

AnimationClip Hold(float alpha) {
    // With equal alphas and no duration both keys fall on time 0, which leaves a fixed pose.
    return Slide(alpha, alpha, 0, Ease::Linear);
}

/// A group that slides in on "Show" and out on "Hide"; with "Force" after them it is there or gone at once.
Animator& AddSlidingGroup(SceneObject& parent, std::string name, bool isShown) {
    SceneObject& group = AddNode(parent, std::move(name));
    group.Add<TouchWhileVisible>(group.Add<CanvasGroup>());
    // "Start" has no trigger and only sets the first pose. The slides lead into the same two
    // resting states that the forced triggers reach directly. The "Show" clip begins at alpha 0,
    // so it is meant for a group that is out of sight.
    return group.Add<Animator>(AnimatorController{
        {.Name = "Start", .Clip = Hold(isShown ? 1 : 0)},
        {.Name = "Shown", .Triggers = {"ShowForce"}, .Clip = Hold(1)},
        {.Name = "Hidden", .Triggers = {"HideForce"}, .Clip = Hold(0)},
        {.Name = "Show", .Triggers = {"Show"}, .Clip = Slide(0, 1, 0.18f, Ease::OutBack), .Next = "Shown"},
        {.Name = "Hide", .Triggers = {"Hide"}, .Clip = Slide(1, 0, 0.1f, Ease::InQuad), .Next = "Hidden"},
    });
}

/// Makes a button spring up whenever it is shown.
void AddEntrance(Button& button) {
    // The single state has no trigger, so the entrance relies on the object being switched on;
    // that is why the button is left off here. Unscaled time keeps its pace the same when the game
    // runs at double speed.
    button.Object().Add<Animator>(AnimatorController{{.Name = "Enter", .Clip = SpringIn(0.5f, 0.28f)}}).IsUnscaled =
        true;
    button.Object().SetActive(false);
}

// The index is both the place in the row and the item's ID, so the order of the IDs is the order
// on screen. The panel uses the same index for the click handler.
UIGameMainItemUseItemAsset AddItemButton(SceneObject& parent, int index) {
    const float x = kItemsX + Spread(index, kGameItemCount, kItemStep);
    Button& button = AddButton(parent, "UseBtn", Center(x, kRowY, 98, kButtonHeight));
    Image& icon = AddImage(FaceOf(button), "IconImage", {}, Center(0, -1, 72, 72));
    icon.Picture = data::DataManager::Instance().ItemSprite(GameItemID(index));
    Label& quantity = AddBadge(FaceOf(button), "QuantityText", "0", TopRight(9, 6, 36, 34));
    AddEntrance(button);
    return {icon, quantity, button};
}

Button& AddFirstChanceButton(SceneObject& parent) {
    // As wide as the whole item row it stands in for: three steps of 112 plus one button of 98
    // make 434.
    Button& button = AddButton(parent, "FirstChanceBtn", Center(kItemsX, kRowY, 434, kButtonHeight), kVideo);
    SceneObject& face = FaceOf(button);
    const Color ink = InkOn(kVideo);
    AddImage(face, "Video", "pictures/video", Left(54, 0, 64, 64));
    AddText(face, "Text", {}, Center(0, 17, 240, 42), {33, ink})
        .ForceKeyChangeWithFormat("HUD_FIRST_CHANCE", Constant::GameFirstChanceAddExtraBallCount);
    AddText(face, "Note", "HUD_FIRST_CHANCE_NOTE", Center(0, -21, 240, 30), {21, ink});
    AddLoop(AddImage(face, "Balls", "pictures/balls_bonus", Right(54, 0, 72, 72)).Object(), Wiggle());
    AddEntrance(button);
    return button;
}

Button& AddBallChangeButton(SceneObject& parent) {
    Button& button = AddBareButton(parent, "BallChangeBtn", Right(66, kRowY, 84, 84));
    // The darker lip lies 6 below the disc and is added first, so only its lower edge shows.
    AddImage(FaceOf(button), "Lip", "ui/circle", Center(0, -3, 84, 84), Darkened(kRaised, 0.64f));
    AddImage(FaceOf(button), "Disc", "ui/circle", Center(0, 3, 84, 84), kLine);
    Image& ball = AddImage(FaceOf(button), "Ball", {}, Center(0, 3, 38, 38));
    ball.Object().Add<SelectedBallIcon>(ball);
    return button;
}

void AddAimingControls(UIGameMainPanel& hud, SceneObject& tray) {
    hud.UIShootingGroupAnim = AddSlidingGroup(tray, "ShootingGroup", true);
    SceneObject& group = hud.UIShootingGroupAnim->Object();
    hud.UIShootingCanvasGroup = group.Get<CanvasGroup>();
    // The items get a sliding group of their own inside the aiming group, so they can leave while
    // the other two buttons stay.
    hud.UIShootingItemGroupAnim = AddSlidingGroup(group, "ItemGroup", true);
    for (int index = 0; index < kGameItemCount; ++index) {
        hud.TheUIGameMainItemUseItemAssets[index] = AddItemButton(hud.UIShootingItemGroupAnim->Object(), index);
    }
    hud.FirstChanceBtn = AddFirstChanceButton(group);
    hud.BallChangeBtn = AddBallChangeButton(group);
}

void AddUndoButton(UIGameMainPanel& hud, SceneObject& parent) {
    hud.UndoTurnBtn = AddButton(parent, "UndoTurnBtn", Right(88, kRowY, 128, kButtonHeight));
    SceneObject& face = FaceOf(*hud.UndoTurnBtn);
    hud.UndoTurnIconAnim = AddImage(face, "Icon", "icons/undo", Center(0, 17, 44, 44), kText)
                               .Object()
                               .Add<Animator>(AnimatorController{
                                   {.Name = "Off", .Triggers = {"Off"}, .Clip = {{"", Animated::Rotation, {{0, 0}}}}},
                                   {.Name = "On", .Triggers = {"On"}, .Clip = Wiggle(), .Loops = true},
                               });
    hud.UndoTurnBtnFilter = AddBox(face, "UndoTurnBtnFilter", Fill(), kClear, Corner::Large);
    hud.UndoTurnBtnPriceText =
        AddAmount(face, "UndoTurnBtnPriceText", "pictures/coin", {}, Bottom(0, 24, 112, 32), {23});
}

void AddVolleyControls(UIGameMainPanel& hud, SceneObject& tray) {
    hud.UIGatherGroupAnim = AddSlidingGroup(tray, "GatherGroup", false);
    SceneObject& group = hud.UIGatherGroupAnim->Object();
    hud.UIGatherCanvasGroup = group.Get<CanvasGroup>();
    hud.GatherBtn = AddTextButton(group, "GatherBtn", "HUD_GATHER", Center(-11, kRowY, 398, kButtonHeight), kRaised,
                                  "icons/gather");
    AddUndoButton(hud, group);
}

/// A line under the volley's controls. It is hidden again and again, so "Hide" must not start from a visible pose.
Animator& AddCaption(SceneObject& tray, std::string key) {
    // "Hide" comes first, so a caption starts out invisible. It resets only the alpha, since
    // "Show" sets the offset anew from its first key.
    SceneObject& caption = AddText(tray, "Caption", std::move(key), Bottom(-11, 34, 398, 32), {21, kDim}).Object();
    return caption.Add<Animator>(AnimatorController{
        {.Name = "Hide", .Triggers = {"Hide"}, .Clip = {{"", Animated::Alpha, {{0, 0}}}}},
        {.Name = "Show", .Triggers = {"Show"}, .Clip = Slide(0, 1, 0.25f, Ease::OutCubic)},
    });
}

}  // namespace

void BuildHudTray(UIGameMainPanel& hud, SceneObject& tray) {
    AddAimingControls(hud, tray);
    SceneObject& volley = AddNode(tray, "Volley");
    volley.Add<ShownDuringPlay>(volley.Add<CanvasGroup>());
    AddVolleyControls(hud, volley);
    // The order is that of the modes, stage at 0 and endless at 1. The captions sit beside the
    // gather group, not in it, so they have their own triggers but still fade with "Volley" at the
    // game's end.
    hud.StageTextByModeAnims = {AddCaption(volley, "HUD_STAGE_GOAL"), AddCaption(volley, "HUD_ENDLESS_GOAL")};
    BuildManaGauge(hud, tray);
}

}  // namespace orvalin::screens
