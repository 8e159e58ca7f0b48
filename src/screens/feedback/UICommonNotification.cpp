/*
 * Runs a toast from its opening to its return to the pool, with the open ones kept in one shared
 * list, oldest first. A new toast gives the older ones higher targets, and each glides to its own
 * in LateUpdate. The lifetime routine plays the opening, waits, plays the closing and then calls
 * Close.
 */
#include "screens/feedback/UICommonNotification.hpp"

#include "engine/scene/ObjectPool.hpp"
#include "engine/scene/Time.hpp"
#include "screens/ShowPopup.hpp"

namespace orvalin::screens {
namespace {

std::vector<Handle<UICommonNotification>>& OpenToasts() {
    return Singleton<std::vector<Handle<UICommonNotification>>>();
}

}  // namespace

const std::vector<Handle<UICommonNotification>>& UICommonNotification::AllNotify() {
    return OpenToasts();
}

void UICommonNotification::ResetAllNotify() {
    OpenToasts().clear();
}

void UICommonNotification::Open(const std::string& locKey, Color contentsColor, float showPeriod,
                                NotificationType pType, float scale, float holdOffsetY) {
    std::size_t stepsUp = OpenToasts().size();
    // This toast is not in the list yet, so the count is the number of steps the oldest must rise.
    // With two open and a region 100 high, the oldest gets 200, the next 100, and this one 0.
    for (const auto& older : OpenToasts()) older->TargetOffsetY = RegionTrans->Size().y * static_cast<float>(stepsUp--);

    _targetHoldOffsetY = holdOffsetY;
    TargetOffsetY = 0;
    Object().SetAnchoredPosition({0, holdOffsetY}).SetLocalScale(scale);
    Image->Tint = contentsColor;
    Text->Tint = contentsColor;

    const bool showsImage = pType == NotificationType::LOCIMAGE;
    Image->Object().SetActive(showsImage);
    Text->Object().SetActive(!showsImage);
    if (!showsImage) Text->SetText(locKey);

    Open();
    TheAnimator->SetTrigger("Open");
    StartRoutine(etorLifetime(showPeriod));
    OpenToasts().emplace_back(this);
}

bool UICommonNotification::Close() {
    std::erase(OpenToasts(), this);
    Scene().UICommonNotificationPool->Despawn(Object());
    return true;
}

void UICommonNotification::Destroyed() {
    // Covers a toast that is destroyed without Close, so that the next Open does not reach for it.
    std::erase(OpenToasts(), this);
}

void UICommonNotification::LateUpdate(float /*delta*/) {
    constexpr float kRiseRate = 1.9f;
    // Covers a share of the remaining way, 19% for a delta of 0.1 s. The clamp keeps a long frame
    // from overshooting.
    const float y = Lerp(Object().AnchoredPosition().y, TargetOffsetY + _targetHoldOffsetY,
                         Clamp01(kRiseRate * Time::SmoothDelta()));
    Object().SetAnchoredPosition({0, y});
}

Routine UICommonNotification::etorLifetime(float showPeriod) {
    co_await etorPlayThrough("Base Layer.OpenPopup");
    co_await RealSeconds(showPeriod);
    TheAnimator->SetTrigger("CloseNotify");
    co_await etorPlayThrough("Base Layer.CloseNotify");
    Close();
}

// Waits for the state to be entered as well as finished, since the animator may still be in
// another one just after the trigger.
Routine UICommonNotification::etorPlayThrough(std::string_view state) const {
    while (!TheAnimator->IsIn(state) || TheAnimator->NormalizedTime() < 1) co_await NextFrame();
}

}  // namespace orvalin::screens
