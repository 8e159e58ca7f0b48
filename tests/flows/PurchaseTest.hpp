#pragma once

#include <limits>

#include "flows/FlowTest.hpp"
#include "platform/local/store/LocalStore.hpp"
#include "shell/ApplicationManager.hpp"

namespace orvalin {

/// A returning player in the menu, whom no daily reward and no interstitial disturbs.
class PurchaseTest : public FlowTest {
protected:
    static constexpr Goods GoodsOf(std::int64_t gold, std::int64_t ofEachItem = 0) {
        return {gold, ofEachItem, ofEachItem, ofEachItem, ofEachItem};
    }

    void SetUp() override {
        Set("ads.interstitial", "false");
        Start();
        Ready();
        User().Service().SetDailyRewardDayResetTimeStamp(std::numeric_limits<Ticks>::max());
        Relaunch();
    }

    void Relaunch() {
        Restart();
        Ready();
    }

    /// Taps a buy button, and then a button of the store's sheet.
    void Purchase(std::string_view button, std::string_view answer = "BuyBtn") {
        Tap(button);
        Tap(fmt::format("LocalStore/{}", answer));
        Ready();
        EXPECT_EQ(shell::ApplicationManager::Instance().PreventEmptyCount(), 0);
    }

    /// Puts the payment off and closes the popup.
    void Defer(std::string_view button) {
        Purchase(button, "LaterBtn");
        Game().Back();
        EXPECT_EQ(TopPopup(), "");
    }

    void AwaitDeferred() { Game().Wait(platform::LocalStore::kDeferralSeconds); }

    /// Answers the popup that delivers one purchase.
    void Collect() { Tap("UIRestorePurchasePanel/YesBtn"); }

    void StartEndlessGame() {
        Tap("UIMainMenuPanel/InfinityModeBtn");
        Await("the first turn", [&] { return State().World.State == "AllBallReady"; });
        Ready();
    }
};

}  // namespace orvalin
