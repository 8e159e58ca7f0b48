/*
 * Decides when an interstitial may interrupt play and keeps the subscription record that turns ads
 * off. Subscription reports shrink to one expiry time among the Log items, which IsRemoveAD reads
 * back and CheckAdsPlay consults. Every hook is tested before its call. The rest derives the
 * version text and text hashes.
 */
#include <algorithm>

#include "data/constant/Save.hpp"
#include "data/save/TextHash.hpp"
#include "data/save/UserData.hpp"
#include "data/save/UserDataHooks.hpp"
#include "engine/io/Clock.hpp"
#include "engine/io/Environment.hpp"

namespace orvalin::data {

namespace {

constexpr std::int64_t kNoSubscription = -1;

}  // namespace

bool UserData::IsRemoveAD() const {
    // An absent entry reads as 0 and would count as a subscription here, so the save must hold -1
    // for none.
    return LogValue(Constant::InventoryItemLogID_RemoveADS) == 1 ||
           LogValue(Constant::InventoryItemLogID_SubscriptionExpireTimeStamp) >= 0;
}

void UserData::OnSubscriptionUpdated(const SubscriptionReport& subscriptions) {
    Ticks longest = 0;
    for (const auto& [product, plan] : subscriptions) {
        // Plans that overlap don't add up: with 5 and 9 ticks left, the expiry is 9 ticks from
        // now.
        if (plan.IsSubscribed && !plan.IsExpired) longest = std::max(longest, plan.RemainingTicks);
    }
    SetLogValue(Constant::InventoryItemLogID_SubscriptionExpireTimeStamp,
                longest > 0 ? Clock::Instance().Now() + longest : kNoSubscription);
    if (const auto& refresh = UserDataHooks::Instance().RefreshRemoveAdsOffers) refresh();
}

void UserData::CheckAdsPlay(std::function<void()> closeAction, bool isFirstStage) {
    if (!closeAction) closeAction = [] {};
    const UserDataHooks& hooks = UserDataHooks::Instance();
    const int interval = hooks.AdShowPlayCount ? hooks.AdShowPlayCount() : 1;
    // Whatever the interval, the first one of a run is due after one stage.
    if (!_lastAdsPlayCount) _lastAdsPlayCount = 1 - interval;

    // With an interval of 3 the count starts at -2, so one is due at GamePlayCount 1 and, once
    // shown there, again at 4.
    const bool isDue = !IsRemoveAD() && !isFirstStage && GamePlayCount >= *_lastAdsPlayCount + std::int64_t{interval};
    if (isDue && hooks.ShowInterstitial && hooks.IsInterstitialLoaded && hooks.IsInterstitialLoaded()) {
        // Moves on only when one is shown, so an interstitial that was due but not loaded stays
        // due.
        _lastAdsPlayCount = GamePlayCount;
        hooks.ShowInterstitial(std::move(closeAction));
    } else {
        closeAction();
    }
}

std::string UserData::GetAppFullVersion() const {
    return Environment::Instance().AppVersion + (IsGroupB() ? "_B" : "_A");
}

std::int64_t UserData::GetHashLong(std::string_view text, std::int32_t seed) {
    // Widened before the shift, since shifting a 32-bit value by 32 is undefined.
    return static_cast<std::int64_t>(std::uint64_t{XxHash32(text, seed)} << 32 | DoubleWangHash(text, seed));
}

std::int32_t UserData::GetHashInt(std::string_view text, std::int32_t seed) {
    return static_cast<std::int32_t>(XxHash32(text, seed));
}

std::uint32_t UserData::GetHashUInt(std::string_view text, std::int32_t seed) {
    return XxHash32(text, seed);
}

}  // namespace orvalin::data
