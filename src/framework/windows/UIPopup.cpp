/*
 * Keeps the stack of open popups, its two events and the popup root in one shared singleton.
 * Template popups are loaded asynchronously, built below the root and handed to the caller. `Open`
 * puts a popup on top and raises the opened event; `Close` and `CloseImmediately` go through
 * `PopupClose` before the object is destroyed.
 */
#include "framework/windows/UIPopup.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/scene/Singleton.hpp"
#include "framework/text/ResourceAsyncLoader.hpp"
#include "framework/windows/KelvoHelper.hpp"
#include "framework/windows/UITemplatePopup.hpp"

namespace orvalin::framework {
namespace {

struct Popups {
    std::vector<Handle<UIPopup>> Stack;
    PopupEvent Opened;
    PopupEvent Closed;
    Handle<SceneObject> Root;
};

std::vector<Handle<UIPopup>>& Stack() {
    return Singleton<Popups>().Stack;
}

}  // namespace

const std::vector<Handle<UIPopup>>& UIPopup::LastPopupStack() {
    return Stack();
}

UIPopup* UIPopup::TopPopup() {
    return Stack().empty() ? nullptr : Stack().back().Get();
}

PopupEvent& UIPopup::OnPopupOpened() {
    return Singleton<Popups>().Opened;
}

PopupEvent& UIPopup::OnPopupClosed() {
    return Singleton<Popups>().Closed;
}

Handle<SceneObject>& UIPopup::PopupRoot() {
    return Singleton<Popups>().Root;
}

void UIPopup::CheckNull() {
    // Stops at the first live popup. Absent entries below it remain, so code that walks the stack
    // must test each handle.
    while (!Stack().empty() && !Stack().back()) {
        Log::Error("while (null == lastPopup)");
        Stack().pop_back();
    }
}

void UIPopup::DestroyAllPopup() {
    // Emptied first, so that no popup finds the others on a stack that it has left.
    const std::vector<Handle<UIPopup>> open = std::exchange(Stack(), {});
    // Walks a local copy from the top down, testing each handle because closing one popup may
    // destroy another. `CloseImmediately` also gets past the close lock of a template popup.
    for (auto popup = open.rbegin(); popup != open.rend(); ++popup) {
        if (*popup) (*popup)->CloseImmediately();
    }
}

void UIPopup::LogLastPopupStack() {
    std::string lines;
    for (auto popup = Stack().rbegin(); popup != Stack().rend(); ++popup) {
        lines += '\n';
        lines += *popup ? (*popup)->Object().Name : "null";
    }
    Log::Write(Log::Level::Info, lines);
}

void UIPopup::OpenTemplatePopup(std::string_view templateName, std::function<void(UITemplatePopup&)> initAction) {
    OpenPopup<UITemplatePopup>(templateName, std::move(initAction));
}

void UIPopup::InstantiateAsync(std::string_view typeName, std::function<void(SceneObject&)> onBuilt) {
    // The name is copied because the view may no longer be valid when the load ends. The popup
    // root is also looked up only then.
    auto build = [name = std::string(typeName), onBuilt = std::move(onBuilt)](const ResourceRequest& request) {
        const Template* blueprint = Resources::Instance().FindTemplate(request.Name);
        if (blueprint) onBuilt(PopupRoot()->Instantiate(*blueprint, name));
    };
    const ResourceRequest request = Resources::Instance().LoadAsync(fmt::format("Popup/{}", typeName));
    ResourceAsyncLoader::Instance().RegistLoader(request, std::move(build));
}

void UIPopup::Created() {
    RootAnimator = Object().GetInChildren<Animator>();
    OnCreate();
}

void UIPopup::Open() {
    PlayOpening();
    // Erasing first keeps a popup from being listed twice: opening A on the stack A, B gives B, A.
    // Handlers of the opened event already find it on top.
    std::erase(Stack(), this);
    Stack().emplace_back(this);
    OnPopupOpened().Raise(*this);
    KelvoHelper::PreventUIRaycastEventsDelay(kInputBlockSeconds);
}

bool UIPopup::Close() {
    KelvoHelper::PreventUIRaycastEventsDelay(kInputBlockSeconds);
    CloseImmediately();
    return true;
}

bool UIPopup::CloseImmediately() {
    // Comes before the destruction, so that handlers of the closed event still get a live popup.
    PopupClose();
    Object().Destroy();
    return true;
}

void UIPopup::PopupClose() {
    CheckNull();
    // An empty stack is no error here, since `DestroyAllPopup` empties it before it closes
    // anything.
    if (!Stack().empty() && std::erase(Stack(), this) == 0) Log::Error("if(null != foundPopup)");
    OnPopupClosed().Raise(*this);
}

Routine UIPopup::etorCloseRoutine() {
    if (RootAnimator) {
        PlayClosing();
        // The trigger has only just been fired, so a frame passes before the state is first
        // checked; otherwise the loop could end before the animation began.
        do {
            co_await NextFrame();
        } while (RootAnimator && RootAnimator->IsIn("Base Layer.Close"));
    }
    Object().Destroy();
}

}  // namespace orvalin::framework
