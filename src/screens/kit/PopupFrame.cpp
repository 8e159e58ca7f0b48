#include "screens/kit/PopupFrame.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "screens/kit/Motion.hpp"

namespace orvalin::screens::kit {
namespace {

/// How far the veil reaches past the popup's root, which the banner and the safe area make smaller than the screen.
constexpr float kVeilOverhang = 400;

/// Scales its object down when its parent has no room for it.
class FitInParent : public Component {
    void LateUpdate(float /*delta*/) override {
        constexpr float kMargin = 16;
        const Vec2 ratio = (Object().Parent()->Size() - kMargin) / Object().Size();
        Object().SetLocalScale(std::min({1.0f, ratio.x, ratio.y}));
    }
};

}  // namespace

SceneObject& AddPopupRoot(SceneObject& parent, std::string name, float veilAlpha) {
    SceneObject& root = AddNode(parent, std::move(name));
    root.SetActive(false);
    AddBox(root, "Veil", Fill(-kVeilOverhang), Color::Hex(0x090B0C, veilAlpha), Corner::Square).TakesPointer = true;
    AddNode(root, "Card").Add<CanvasGroup>();

    AnimationClip open = SpringIn(0.8f, 0.32f, "Card");
    open.push_back({"Card", Animated::Alpha, {{0, 0}, {0.12f, 1}}});
    open.push_back({"Veil", Animated::Alpha, {{0, 0}, {0.18f, veilAlpha, Ease::OutQuad}}});
    root.Add<Animator>(AnimatorController{{.Name = "Open", .Triggers = {"Open"}, .Clip = std::move(open)}}).IsUnscaled =
        true;
    return root;
}

SceneObject& AddCard(SceneObject& popupRoot, Vec2 size, std::string titleKey) {
    SceneObject& card = AddNode(*popupRoot.Find("Card"), "Body", Center(0, 0, size.x, size.y));
    card.Add<FitInParent>();
    AddImage(card, "Shadow", "ui/shadow", Fill(-24, -10, -24, -38), kBlack.WithAlpha(0.55f));
    AddBox(card, "Edge", Fill(), kLine, Corner::Card);
    AddBox(card, "Ground", Fill(2), kPanel, Corner::Card);
    if (!titleKey.empty()) AddText(card, "Title", std::move(titleKey), Top(0, 56, size.x - 180, 64), kTitleStyle);
    return card;
}

}  // namespace orvalin::screens::kit
