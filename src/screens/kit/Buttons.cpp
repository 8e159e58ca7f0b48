/*
 * Makes the buttons of all screens from the same steps. An object with a child "Face" is made
 * first, MakeButton then adds the sound and the button, and DressControl adds the touch area and
 * the look. The other functions only put words, icons or amounts on the face, so these sink with
 * it.
 */
#include "screens/kit/Buttons.hpp"

#include "data/constant/Sounds.hpp"
#include "framework/components/UIClickSoundController.hpp"
#include "screens/kit/ControlLook.hpp"
#include "screens/kit/IconRow.hpp"

namespace orvalin::screens::kit {
namespace {

constexpr float kMinTouchSize = 72;
constexpr float kTallButton = 88;
constexpr float kSmallestPrice = 30;
constexpr Place kFaceContent = Fill(16, 4, 16, 4);

/// The click sound comes before the button, whose handler may hide the object.
Button& MakeButton(SceneObject& object) {
    object.Add<framework::UIClickSoundController>().AudioIndex = Constant::AudEffID_UIDefault;
    Button& button = object.Add<Button>();
    DressControl(button);
    return button;
}

// The letters take 36 percent of the button's height, within limits: a height of 92 gives about
// 33, while 116 would give almost 42 and is held at 38.
TextStyle StyleFor(Button& button, Color face) {
    return {std::clamp(button.Object().Size().y * 0.36f, 24.0f, 38.0f), InkOn(face)};
}

// Icons are drawn in the colour of the words, while white leaves other pictures in their own
// colours.
Color TintOf(std::string_view sprite, Color face) {
    return sprite.starts_with("icons/") ? InkOn(face) : kWhite;
}

}  // namespace

SceneObject& FaceOf(Selectable& control) {
    return *control.Object().Find("Face");
}

void DressControl(Selectable& control) {
    SceneObject& object = control.Object();
    // Half of what the object lacks to the smallest touch size, for each side. A width of 52 lacks
    // 10, and the margin of -10 carries the touch area that far beyond the object. A width of 100
    // gives -14, which ends as a margin of 0, so the area never gets smaller than the object.
    const Vec2 lack = (Vec2(kMinTouchSize) - object.Size()) * 0.5f;
    const Vec2 margin{std::min(0.0f, -lack.x), std::min(0.0f, -lack.y)};
    AddTouchArea(AddNode(object, "TouchArea", Fill(margin.x, margin.y, margin.x, margin.y)));
    // ControlLook notes the face's position as its place of rest, so the face must be where it
    // belongs by now.
    object.Add<ControlLook>(control, FaceOf(control), object.Add<CanvasGroup>());
}

Button& AddBareButton(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& object = AddNode(parent, std::move(name), place);
    AddNode(object, "Face");
    return MakeButton(object);
}

Button& AddButton(SceneObject& parent, std::string name, const Place& place, Color color) {
    // The offsets differ by the height only if the place isn't stretched vertically. A stretched
    // one yields its margins instead, so a tall button filling its parent still gets the medium
    // corner.
    const Corner corner = place.OffsetMax.y - place.OffsetMin.y >= kTallButton ? Corner::Large : Corner::Medium;
    // The box that comes back is a part of the raised button; its parent is the object that
    // becomes the control.
    return MakeButton(*AddRaisedBox(parent, std::move(name), place, color, corner).Parent());
}

Button& AddTextButton(SceneObject& parent, std::string name, std::string key, const Place& place, Color color,
                      std::string_view sprite) {
    Button& button = AddButton(parent, std::move(name), place, color);
    SceneObject& row = AddNode(FaceOf(button), "Row", kFaceContent);
    Label& label = *AddText(row, "Text", std::move(key), Fill(), StyleFor(button, color)).Object().Get<Label>();
    if (!sprite.empty()) IconRow::AddTo(row, sprite, label).Tint = TintOf(sprite, color);
    return button;
}

Button& AddIconButton(SceneObject& parent, std::string name, std::string_view sprite, const Place& place, Color color) {
    Button& button = AddButton(parent, std::move(name), place, color);
    const Vec2 face = FaceOf(button).Size();
    // Icons get less of the face than pictures: on a face of 100 by 80 an icon is about 50 wide
    // and a picture 64.
    const float side = std::min(face.x, face.y) * (sprite.starts_with("icons/") ? 0.62f : 0.8f);
    AddImage(FaceOf(button), "Icon", sprite, Center(0, 0, side, side), TintOf(sprite, color));
    return button;
}

LabelledButton AddPriceButton(SceneObject& parent, std::string name, const Place& place, Color color,
                              std::string_view sprite) {
    Button& button = AddButton(parent, std::move(name), place, color);
    TextStyle style = StyleFor(button, color);
    // A button 72 high would get letters of about 26, which this raises to 30.
    style.Size = std::max(style.Size, kSmallestPrice);
    return {button, sprite.empty() ? AddLabel(FaceOf(button), "Text", {}, kFaceContent, style)
                                   : AddAmount(FaceOf(button), "Text", sprite, {}, kFaceContent, style)};
}

LabelledButton AddVideoGoldButton(SceneObject& parent, std::string name, const Place& place) {
    Button& button = AddButton(parent, std::move(name), place, kVideo);
    AddImage(FaceOf(button), "Video", "pictures/video", Left(48, 0, 56, 56));
    // The video's mark reaches from 20 to 76, so the amount starts at 80.
    return {button, AddAmount(FaceOf(button), "Text", "pictures/coin", {}, Fill(80, 4, 14, 4), {32, InkOn(kVideo)})};
}

Button& AddCloseButton(SceneObject& card) {
    // The button is 52 wide, and DressControl widens its touch area to 72.
    Button& button = AddBareButton(card, "CloseBtn", TopRight(46, 46, 52, 52));
    AddImage(FaceOf(button), "Disc", "ui/circle", Fill(), kRaised);
    AddImage(FaceOf(button), "Icon", "icons/close", Fill(12), kDim);
    return button;
}

}  // namespace orvalin::screens::kit
