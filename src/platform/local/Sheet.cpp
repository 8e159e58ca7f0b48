#include "platform/local/Sheet.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/scene/Input.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/Canvas.hpp"
#include "platform/local/ShowingSheets.hpp"
#include "screens/kit/PopupFrame.hpp"
#include "shell/ApplicationManager.hpp"

namespace orvalin::platform {
namespace {

/// Above the banner strip.
constexpr int kSheetOrder = 10;

}  // namespace

std::vector<std::string> ShowingSheets() {
    std::vector<std::string> names;
    Scenes::Instance().Persistent().ForEach<Sheet>([&](const Sheet& sheet) {
        if (sheet.IsLive()) names.push_back(sheet.Object().Name);
    });
    return names;
}

SceneObject& Sheet::CreateCanvas(std::string name, int order) {
    SceneObject& root = Scenes::Instance().Persistent().AddChild(std::move(name));
    root.SetActive(false);
    Canvas::AddTo(root, {SortingLayer::System, order});
    return root;
}

Sheet& Sheet::Create(std::string name, Action onBack) {
    // A canvas of its own, since the game may have switched off every raycaster that existed until now.
    SceneObject& canvas = CreateCanvas("Canvas_Sheet", kSheetOrder);
    return screens::kit::AddPopupRoot(canvas, std::move(name)).Add<Sheet>(std::move(onBack));
}

void Sheet::CloseOn(Button& button, Action action) {
    // What the sheet brings flies in from the control of the game that opened it.
    button.Object().Tag = shell::ApplicationManager::kPreventTag;
    button.OnClick.Set([this, action = std::move(action)] { Close(action); });
}

void Sheet::Show() {
    Object().SetActive(true);
    Object().Parent()->SetActive(true);
    Object().Get<Animator>()->SetTrigger("Open");
    Input::Instance().CaptureKeys(*this, [this](Key key) {
        if (key == Key::Back) Close(_onBack);
    });
}

void Sheet::Close(const Action& action) {
    if (!IsLive()) return;
    SceneObject& canvas = *Object().Parent();
    canvas.SetActive(false);
    canvas.Destroy();
    action();
}

}  // namespace orvalin::platform
