#include "screens/kit/SparkTrail.hpp"

#include <optional>

#include "framework/components/UIButtonParticleLead.hpp"
#include "screens/kit/Palette.hpp"
#include "screens/kit/Particles.hpp"

namespace orvalin::screens::kit {
namespace {

void BuildLead(SceneObject& root) {
    ParticleSystem& sparks = AddTwinkles(root, "Sparks", Center(0, 0, 6, 6), kGold);
    sparks.Settings.Rate = 30;
    sparks.Settings.Lifetime = {0.35f, 0.6f};
    sparks.Settings.FadeIn = 0;
    sparks.Settings.EndScale = {0.2f, 0.2f};
    sparks.Settings.StaysInWorld = true;
    sparks.Object().SetActive(false);

    // A little inside the control, to cut its round corners less.
    auto& lead = root.Stretch(4).Add<framework::UIButtonParticleLead>();
    lead.TargetParticles = {sparks};
    lead.TargetRTTrans = root;
    lead.Velocity = 3;
}

/// A lead keeps to the path that it was made on, so a new one is made wherever the control comes to rest.
class SparkTrail : public Component {
public:
    explicit SparkTrail(Selectable& control) : _control(control) {}

private:
    void LateUpdate(float /*delta*/) override {
        const Vec2 corner = Object().WorldRect().Min;
        const bool isWanted = std::exchange(_lastCorner, corner) == corner && _control->IsInteractable();
        if (isWanted && !_lead) _lead = Object().Instantiate(BuildLead, "SparkTrail");
        if (!isWanted && _lead) _lead->Destroy();
    }

    Handle<Selectable> _control;
    Handle<SceneObject> _lead;
    std::optional<Vec2> _lastCorner;
};

}  // namespace

void AddSparkTrail(Selectable& control) {
    control.Object().Add<SparkTrail>(control);
}

}  // namespace orvalin::screens::kit
