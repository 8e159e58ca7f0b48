#include "data/constant/Scoring.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/hud/HudSections.hpp"
#include "screens/kit/BoardArea.hpp"
#include "screens/kit/Buttons.hpp"
#include "screens/kit/Meters.hpp"
#include "screens/kit/Motion.hpp"
#include "screens/kit/Palette.hpp"
#include "screens/kit/Particles.hpp"
#include "screens/kit/Pictures.hpp"
#include "screens/kit/Sortings.hpp"
#include "screens/kit/Texts.hpp"

namespace orvalin::screens {

using namespace kit;

namespace {

constexpr float kHeaderHeight = 140;
constexpr float kBarWidth = 240;
constexpr float kBarHeight = 14;
constexpr float kStarSide = 38;
constexpr float kStarRim = 5;
constexpr float kScoreX = -2;
constexpr Place kScorePlace = Center(kScoreX, 29, 240, 50);

/// Keeps the header as far above the board as on the reference screen, midway between the banner, if there is one,
/// and the board; a tall screen shows its spare height above the header instead of around it.
class BelowBanner : public Component {
    void LateUpdate(float /*delta*/) override {
        // The popups start right below the banner.
        const float bannerHeight = -Scene().PopupRootRTTrans->OffsetMax().y;
        // On a tall screen the HUD's root is lifted away from the board.
        const float lift = Scene().GameScreenRectFrame->Find("root")->AnchoredPosition().y;
        Object().SetAnchoredPosition({0, -(lift + (bannerHeight + kBannerRoom + kHeaderHeight) / 2)});
    }
};

/// Repeats the gold counter, whose own object shows only while a popup has lifted it.
class GoldTwin : public Component {
public:
    GoldTwin(Label& original, const GoldCounter& twin)
        : _original(original), _amount(twin.Amount), _pop(twin.PopAnimator) {}

private:
    void Enabled() override { _amount->SetText(_original->Text()); }

    void LateUpdate(float /*delta*/) override {
        if (_amount->Text() == _original->Text()) return;
        _amount->SetText(_original->Text());
        _pop->SetTrigger("Pop");
    }

    Handle<Label> _original;
    Handle<Label> _amount;
    Handle<Animator> _pop;
};

void AddGoldCounters(UIGameMainPanel& hud, SceneObject& header) {
    constexpr Place kPlace = Right(12 + kGoldCounterSize.x / 2, 2, kGoldCounterSize.x, kGoldCounterSize.y);
    const GoldCounter twin = AddGoldCounter(header, "GoldBtn", kPlace, kScreenSorting);
    const GoldCounter counter = AddGoldCounter(header, "GoldBtn", kPlace, kHudGoldSorting);
    counter.OwnCanvas.Object().SetActive(false);
    twin.OwnCanvas.Object().Name = "GoldTwin";
    twin.OwnCanvas.Object().Add<GoldTwin>(counter.Amount, twin);

    hud.TwinGoldBtn = twin.ShopButton;
    hud.GoldBtnCanvas = counter.OwnCanvas;
    hud.GoldBtn = counter.ShopButton;
    hud.GoldText = counter.Amount;
    hud.GoldIconImage = counter.Coin;
    hud.MyGoldAnimator = counter.PopAnimator;
}

/// A number under its caption, next to the pause button.
Label& AddCount(SceneObject& parent, std::string name, std::string captionKey) {
    constexpr float kX = 152;
    AddText(parent, "Caption", std::move(captionKey), Left(kX, 25, 112, 28), {19, kDim})
        .Object()
        .Get<Label>()
        ->LetterSpacing = 1;
    return AddLabel(parent, std::move(name), {}, Left(kX, -11, 104, 52), {42});
}

AnimatorController StarController() {
    const AnimationClip lit{
        {"Lit", Animated::Alpha, {{0, 1}}}, {"Lit", Animated::Scale, {{0, 1}}}, {"Lit", Animated::Rotation, {{0, 0}}}};
    // It swells, hangs for a moment, and lands in its socket when the burst goes off.
    const AnimationClip lighting{
        {"Lit", Animated::Alpha, {{0, 0}, {0.12f, 1}}},
        {"Lit",
         Animated::Scale,
         {{0, 0.2f},
          {0.3f, 1.9f, Ease::OutBack},
          {0.52f, 1.9f},
          {0.7f, 0.9f, Ease::InQuad},
          {0.85f, 1, Ease::OutQuad}}},
        {"Lit", Animated::Rotation, {{0, 144}, {0.5f, 0, Ease::OutCubic}}},
    };
    return {
        {.Name = "UIGameScoreStar_Off", .Triggers = {"OffForce"}, .Clip = {{"Lit", Animated::Alpha, {{0, 0}}}}},
        {.Name = "UIGameScoreStar_On", .Triggers = {"On"}, .Clip = lighting, .Next = "UIGameScoreStar_Lit"},
        {.Name = "UIGameScoreStar_Lit", .Triggers = {"OnForce"}, .Clip = lit},
    };
}

Animator& AddShine(SceneObject& star) {
    SceneObject& shine = AddNode(star, "Shine", Center(7, 8, 38, 38));
    AddImage(shine, "Spark", "fx/spark", Fill());
    return shine.Add<Animator>(AnimatorController{
        {.Name = "Idle", .Clip = {{"Spark", Animated::Scale, {{0, 0}}}}},
        {.Name = "Play",
         .Triggers = {"Play"},
         .Clip = {{"Spark", Animated::Scale, {{0, 0}, {0.2f, 1, Ease::OutQuad}, {0.5f, 0, Ease::InQuad}}},
                  {"Spark", Animated::Rotation, {{0, 0}, {0.5f, -90}}}}},
    });
}

/// The first star sits on the bar's start, and a fill that ends close to it shows as a blob between its points; so the
/// fill shows once it reaches a bar's height past the star's rim.
void HideFillUnderFirstStar(Slider& bar) {
    constexpr float kStarReach = kStarSide / 2 + kStarRim + kBarHeight;
    bar.OnValueChanged.Add([fill = Handle<SceneObject>(bar.Object().Find("Fill"))](float value) {
        if (value * kBarWidth < kStarReach) fill->SetActive(false);
    });
}

void AddStageScore(UIGameMainPanel& hud, SceneObject& header) {
    SceneObject& root = AddNode(header, "NormalMode");
    hud.NormalModeRTTrans = {root};
    hud.StageText = AddCount(root, "StageText", "HUD_STAGE");
    hud.ScoreText = AddLabel(root, "ScoreText", "0", kScorePlace, {38});
    hud.ScorePopByModeAnims[0] = AddPopAnimator(hud.ScoreText->Object());

    hud.ScoreBarSlider = AddProgressBar(root, "ScoreBarSlider", Center(kScoreX, -22, kBarWidth, kBarHeight));
    HideFillUnderFirstStar(*hud.ScoreBarSlider);
    for (int index = 0; index < Constant::ScoreStarRankCount; ++index) {
        const float x = kScoreX + Spread(index, Constant::ScoreStarRankCount, kBarWidth / 2);
        SceneObject& star = AddNode(root, "ScoreStar", Center(x, -20, kStarSide, kStarSide));
        // The dark rim keeps a lit star apart from the bar that runs through it.
        AddImage(star, "Rim", "icons/star", Fill(-kStarRim), kBackground);
        AddImage(star, "Socket", "icons/star", Fill(), kLine);
        AddImage(star, "Lit", "icons/star", Fill(), kGold);
        hud.ScoreStarShinys[index] = AddShine(star);
        hud.ScoreStarPositioningEffs[index] = AddSparkBurst(star, "Burst", Fill(), kGold, 56).Object();
        hud.ScoreStarPositioningEffs[index]->SetActive(false);
        hud.ScoreStarAnims[index] = star.Add<Animator>(StarController());
    }
}

void AddEndlessScore(UIGameMainPanel& hud, SceneObject& header) {
    SceneObject& root = AddNode(header, "InfinityMode");
    root.SetActive(false);
    hud.InfinityModeRTTrans = {root};
    hud.InfinityModeTurnText = AddCount(root, "InfinityModeTurnText", "HUD_TURN");
    hud.InfinityModeScoreText = AddLabel(root, "InfinityModeScoreText", "0", kScorePlace, {38});
    hud.ScorePopByModeAnims[1] = AddPopAnimator(hud.InfinityModeScoreText->Object());
    hud.InfinityModeBestScoreText =
        AddAmount(root, "InfinityModeBestScoreText", "icons/trophy", "0", Center(kScoreX, -20, 240, 36), {25, kGold});
    hud.InfinityModeBestScoreText->Object().Parent()->GetInChildren<Image>()->Tint = kGold;
}

}  // namespace

void BuildHudHeader(UIGameMainPanel& hud, SceneObject& parent) {
    SceneObject& header = AddNode(parent, "Header", TopBand(kHeaderHeight));
    header.Add<BelowBanner>();
    hud.PauseBtn = AddIconButton(header, "PauseBtn", "icons/pause", Left(54, 2, 68, 72));
    AddStageScore(hud, header);
    AddEndlessScore(hud, header);
    AddGoldCounters(hud, header);
}

}  // namespace orvalin::screens
