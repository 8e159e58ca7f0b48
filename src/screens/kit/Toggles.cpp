/*
 * Builds the toggles the screens share: a bare one, an icon switch, a check box and a tab. Each
 * starts from AddBareToggle and puts its pictures on the toggle's face; the three dressed ones
 * also add a ToggleLook, which polls the toggle and calls a function that paints any state between
 * off and on. The captures in those functions are handles to the pictures, so the look needs
 * nothing from the owner.
 */
#include "screens/kit/Toggles.hpp"

#include <fmt/core.h>

#include "data/constant/Sounds.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "framework/components/UIClickSoundController.hpp"

namespace orvalin::screens::kit {
namespace {

/// Eases a toggle's look between off (0) and on (1). It watches the toggle, since owners replace its listeners.
class ToggleLook : public Component {
public:
    ToggleLook(Toggle& toggle, std::function<void(float)> show) : _toggle(toggle), _show(std::move(show)) {}

private:
    // Forgetting the position makes the next LateUpdate jump straight to the toggle's state, so a
    // screen that opens doesn't play a switch nobody made.
    void Enabled() override { _position.reset(); }

    void LateUpdate(float /*delta*/) override {
        constexpr float kSwitchSeconds = 0.12f;
        const float target = _toggle->IsOn() ? 1 : 0;
        // An empty position never equals the target, so the first pass after enabling always
        // paints. After that, a settled toggle costs one comparison.
        if (_position == target) return;
        const float step = Time::UnscaledDelta() / kSwitchSeconds;
        // Moves towards the target by at most one step and lands on it exactly, which the equality
        // test above relies on. With a frame of 0.03 s the step is 0.25, so a switch from 0 goes
        // 0.25, 0.5, 0.75, 1.
        _position = _position ? std::clamp(target, *_position - step, *_position + step) : target;
        _show(*_position);
    }

    Handle<Toggle> _toggle;
    std::function<void(float)> _show;
    std::optional<float> _position;
};

}  // namespace

Toggle& AddBareToggle(SceneObject& parent, std::string name, const Place& place, bool isOn) {
    SceneObject& object = AddNode(parent, std::move(name), place);
    AddNode(object, "Face");
    object.Add<framework::UIClickSoundController>().AudioIndex = Constant::AudEffID_UIDefault;
    Toggle& toggle = object.Add<Toggle>(isOn);
    DressControl(toggle);
    return toggle;
}

void ShowOnOff(const OnOffIcons& icons, bool isOn) {
    icons[0]->Object().SetActive(isOn);
    icons[1]->Object().SetActive(!isOn);
}

IconSwitch AddIconSwitch(SceneObject& parent, std::string name, std::string_view icon, std::string captionKey,
                         const Place& place) {
    Toggle& toggle = AddBareToggle(parent, std::move(name), place, true);
    SceneObject& face = FaceOf(toggle);
    AddBox(face, "Tile", Fill(), kBackground, Corner::Large);
    AddText(face, "Caption", std::move(captionKey), Bottom(0, 28, face.Size().x - 20, 36), {22, kDim});

    constexpr Place kIconPlace = Center(-44, 16, 48, 48);
    const OnOffIcons icons{AddImage(face, "On", fmt::format("icons/{}_on", icon), kIconPlace, kText),
                           AddImage(face, "Off", fmt::format("icons/{}_off", icon), kIconPlace, kDim)};
    // Matches the toggle, which is created on. The look below moves only the track and knob, so
    // the icons change only when ShowOnOff is called again.
    ShowOnOff(icons, true);

    const Handle<Image> track = AddBox(face, "Track", Center(32, 16, 72, 40), kGo, Corner::Large);
    const Handle<SceneObject> knob =
        AddImage(track->Object(), "Knob", "ui/circle", Center(0, 0, 32, 32), kText).Object();
    toggle.Object().Add<ToggleLook>(toggle, [track, knob](float on) {
        track->Tint = Lerp(kLine, kGo, on);
        // The knob is 32 wide on a track of 72, so 16 either way leaves a margin of 4 at the end.
        knob->SetAnchoredPosition({Lerp(-16.0f, 16.0f, on), 0});
    });
    return {toggle, icons};
}

Toggle& AddCheckBox(SceneObject& parent, std::string name, const Place& place) {
    Toggle& toggle = AddBareToggle(parent, std::move(name), place);
    const Handle<Image> frame = AddBox(FaceOf(toggle), "Frame", Left(30, 0, 52, 52), kDim);
    const Handle<Image> box = AddBox(frame->Object(), "Box", Fill(3), kWell);
    const Handle<SceneObject> tick = AddImage(frame->Object(), "Tick", "icons/check", Fill(8), InkOn(kGo)).Object();
    toggle.Object().Add<ToggleLook>(toggle, [frame, box, tick](float on) {
        frame->Tint = Lerp(kDim, kGo, on);
        box->Tint = Lerp(kWell, kGo, on);
        // At scale 0 the tick has no size, so it needs no separate hiding while the box is off.
        tick->SetLocalScale(on);
    });
    return toggle;
}

Tab AddTab(SceneObject& parent, std::string name, std::string key, std::string_view sprite, const Place& place) {
    Toggle& toggle = AddBareToggle(parent, std::move(name), place);
    SceneObject& plate = AddBox(FaceOf(toggle), "Plate", Fill(), kRaised).Object();
    AddImage(plate, "Sheen", "ui/sheen_16", Fill());
    // The group sits on the plate, so the sheen fades with it, while the words hang on the face
    // and stay visible when the tab is off.
    const Handle<CanvasGroup> fade = plate.Add<CanvasGroup>();
    toggle.Object().Add<ToggleLook>(toggle, [fade](float on) { fade->Alpha = on; });

    Label& text = AddAmount(FaceOf(toggle), "TheText", sprite, {}, Fill(10, 4, 10, 4));
    text.Object().Add<framework::LocalizeTMText>(std::move(key));
    return {toggle, text};
}

}  // namespace orvalin::screens::kit
