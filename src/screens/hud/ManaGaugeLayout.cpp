#include "framework/components/AutoParticleDestroyer.hpp"
#include "screens/hud/HudSections.hpp"
#include "screens/kit/Buttons.hpp"
#include "screens/kit/ManaDial.hpp"
#include "screens/kit/Motion.hpp"
#include "screens/kit/Particles.hpp"
#include "screens/kit/Pictures.hpp"

namespace orvalin::screens {

using namespace kit;

namespace {

/// The gauge is the face of the skill's button: it sinks with it, and turns grey while the button is withheld.
class GaugeLook : public Component {
public:
    GaugeLook(Button& button, CanvasGroup& group, SceneObject& dial) : _button(button), _group(group), _dial(dial) {}

private:
    void LateUpdate(float /*delta*/) override {
        _group->Greyed = _button->IsLive() ? 0 : 1;
        _dial->SetAnchoredPosition(FaceOf(*_button).AnchoredPosition());
    }

    Handle<Button> _button;
    Handle<CanvasGroup> _group;
    Handle<SceneObject> _dial;
};

/// "On" makes the full gauge glow and beat, until "Off".
AnimatorController GaugeController() {
    constexpr float kBeat = 0.9f;
    AnimationClip beat = Pulse(1.08f, kBeat, "Dial");
    beat.push_back(Pulse(1.25f, kBeat, "Dial/Drop").front());
    beat.push_back(
        {"Glow", Animated::Alpha, {{0, 0.55f}, {kBeat / 2, 1, Ease::InOutSine}, {kBeat, 0.55f, Ease::InOutSine}}});
    beat.push_back({"Twinkles", Animated::Active, {{0, 1}}});
    return {
        {.Name = "Off",
         .Triggers = {"Off"},
         .Clip = {{"Dial", Animated::Scale, {{0, 1}}},
                  {"Dial/Drop", Animated::Scale, {{0, 1}}},
                  {"Glow", Animated::Alpha, {{0, 0}}},
                  {"Twinkles", Animated::Active, {{0, 0}}}}},
        {.Name = "On", .Triggers = {"On"}, .Clip = std::move(beat), .Loops = true},
    };
}

}  // namespace

void BuildManaGauge(UIGameMainPanel& hud, SceneObject& tray) {
    // Mana flies in during a volley, so the gauge belongs to neither group of controls.
    SceneObject& gauge = AddNode(tray, "ManaGauge", Left(76, 4, 102, 102));
    AddGlow(gauge, Fill(-56), kMana);
    const ManaDial dial = AddManaDial(gauge, Fill(), 0);
    AddTwinkles(gauge, "Twinkles", Fill(), kMana);
    hud.ManaChargingImg = dial.Drop;
    hud.ManaChargingFillImg = dial.Ring;
    hud.ManaChargingAnim = gauge.Add<Animator>(GaugeController());
    hud.ImpactBallBtn = AddBareButton(gauge, "ImpactBallBtn", Fill());
    gauge.Add<GaugeLook>(*hud.ImpactBallBtn, gauge.Add<CanvasGroup>(), dial.Root);

    SceneObject& burst = AddSparkBurst(gauge, "ChargeBurst", Fill(), kMana, 84).Object();
    burst.SetActive(false);
    hud.EffChargeDestroyer = burst.Add<framework::AutoParticleDestroyer>();
}

}  // namespace orvalin::screens
