#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/scene/SceneObject.hpp"
#include "framework/message/ClassName.hpp"
#include "framework/windows/UIWindow.hpp"

namespace orvalin::framework {

class UIPopup;
class UITemplatePopup;

using PopupEvent = Event<UIPopup&>;

/// A window on the popup stack, which the back key closes from the top. Closing destroys its object; the popups that
/// stay in the scene derive from `UIPopupPanel`.
class UIPopup : public Component, public UIWindow {
public:
    /// How long, in real seconds, the UI ignores the pointer after a popup opens.
    static constexpr float kInputBlockSeconds = 0.5f;

    /// The open popups, the top one last. A popup that was destroyed while open leaves an absent entry.
    static const std::vector<Handle<UIPopup>>& LastPopupStack();
    /// Null when the stack is empty or its top was destroyed.
    static UIPopup* TopPopup();

    static PopupEvent& OnPopupOpened();
    static PopupEvent& OnPopupClosed();

    /// Drops destroyed popups from the top of the stack.
    static void CheckNull();
    static void DestroyAllPopup();
    static void LogLastPopupStack();

    /// The parent of the popups that are made from templates. The main scene sets it.
    static Handle<SceneObject>& PopupRoot();

    /// Loads the template "Popup/<typeName>", builds it below the popup root and hands its `T` to `initAction`, whose
    /// job it is to open it. Nothing happens when there is no such template.
    template <class T>
    static void OpenPopup(std::string_view typeName, std::function<void(T&)> initAction) {
        InstantiateAsync(typeName, [initAction = std::move(initAction)](SceneObject& object) {
            if (T* popup = object.Get<T>(); popup && initAction) initAction(*popup);
        });
    }

    template <class T>
    static void OpenPopup(std::function<void(T&)> initAction) {
        OpenPopup<T>(ClassName(typeid(T)), std::move(initAction));
    }

    static void OpenTemplatePopup(std::string_view templateName, std::function<void(UITemplatePopup&)> initAction);

    void OnCreate() override {}
    /// Moves it to the top of the stack. Activate its object first.
    void Open() override;
    bool Close() override;
    virtual bool CloseImmediately();

    /// Takes it off the stack and raises `OnPopupClosed`. Every way of closing runs this.
    void PopupClose();

    /// Plays the closing animation to its end, then destroys the object. It leaves the stack alone.
    Routine etorCloseRoutine();

protected:
    void Created() override;

private:
    static void InstantiateAsync(std::string_view typeName, std::function<void(SceneObject&)> onBuilt);
};

}  // namespace orvalin::framework
