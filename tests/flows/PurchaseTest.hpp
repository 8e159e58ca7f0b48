#pragma once

#include <array>
#include <limits>

#include "data/save/UserData.hpp"
#include "flows/FlowTest.hpp"
#include "platform/local/store/LocalStore.hpp"
#include "screens/hud/GameItems.hpp"
#include "shell/ApplicationManager.hpp"

namespace orvalin {

/// A returning player in the menu, whom no daily reward and no interstitial disturbs.
class PurchaseTest : public FlowTest {
protected:
    /// The gold, and then each game item.
    using Goods = std::array<std::int64_t, 1 + screens::kGameItemCount>;

    static constexpr Goods GoodsOf(std::int64_t gold, std::int64_t ofEachItem = 0) {
        return {gold, ofEachItem, ofEachItem, ofEachItem, ofEachItem};
    }

    static data::UserData& User() { return data::UserData::Instance(); }

    void SetUp() override {
        Set("ads.interstitial", "false");
        Start();
        Ready();
        User().Service().SetDailyRewardDayResetTimeStamp(std::numeric_limits<Ticks>::max());
        Relaunch();
        _initial = Holdings();
    }

    void Relaunch() {
        Restart();
        Ready();
    }

    /// What has come since the test began.
    Goods Gained() const {
        Goods gained = Holdings();
        for (std::size_t i = 0; i < gained.size(); ++i) gained[i] -= _initial[i];
        return gained;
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

    bool Shows(std::string_view text) {
        const std::vector<std::string> texts = State().Texts;
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

private:
    static Goods Holdings() {
        Goods goods{User().Gold()};
        for (int item = 0; item < screens::kGameItemCount; ++item) {
            goods[item + 1] = User().GameItemQuantity(screens::GameItemID(item));
        }
        return goods;
    }

    Goods _initial{};
};

}  // namespace orvalin
