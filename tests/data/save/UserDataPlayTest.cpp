/*
 * Checks when an interstitial holds up the start of a game, how subscriptions switch ads off, and
 * the hashes of UserData. The fixture answers the ad hooks itself: it says whether an ad is loaded
 * and keeps the callback that would run on closing. Start then plays a string of games and returns
 * one mark for each.
 */
#include "../DataTest.hpp"
#include "data/constant/Save.hpp"
#include "data/save/UserDataHooks.hpp"

namespace orvalin::data {
namespace {

class UserDataPlayTest : public DataTest {
protected:
    UserDataPlayTest() { InstallAds(1); }

    // Replaces the whole set of hooks, so any other hook a test needs has to be set after this
    // call.
    void InstallAds(int interval) {
        UserDataHooks::Instance() = {
            .AdShowPlayCount = [interval] { return interval; },
            .IsInterstitialLoaded = [this] { return _isLoaded; },
            .ShowInterstitial = [this](std::function<void()> onClosed) { _onClosed = std::move(onClosed); },
        };
    }

    /// Starts a game for each letter (s: a stage, f: the first stage, e: endless), and marks with 'A' those that waited
    /// for an ad to close.
    std::string Start(std::string games) {
        for (char& game : games) {
            int starts = 0;
            User().CheckAdsPlay([&] { ++starts; }, game == 'f');
            const bool waited = starts == 0;
            // The callback is taken out before it runs, so that the next game does not find it
            // again. Whether the game waited or not, it must have started exactly once by then.
            if (_onClosed) std::exchange(_onClosed, nullptr)();
            EXPECT_EQ(starts, 1);
            // Has to come before the letter is overwritten with its mark.
            User().GamePlayCount += game != 'e';
            game = waited ? 'A' : '.';
        }
        return games;
    }

    bool _isLoaded = true;
    std::function<void()> _onClosed;
};

TEST_F(UserDataPlayTest, InterstitialsArePacedByStagesStarted) {
    // With an interval of 3, ads come at the second stage, the fifth and the eighth. In "sseeesss"
    // the endless games do not count, so the fifth stage is the last letter.
    const std::tuple<int, const char*, const char*> cases[] = {
        {1, "ssss", ".AAA"}, {3, "ssssssss", ".A..A..A"}, {3, "sseeesss", ".A.....A"}, {1, "sffs", "...A"}};
    for (const auto& [interval, games, ads] : cases) {
        Restart();
        InstallAds(interval);
        EXPECT_EQ(Start(games), ads);
    }
}

TEST_F(UserDataPlayTest, AnInterstitialThatWasNotLoadedShowsAtTheNextCheck) {
    InstallAds(3);
    _isLoaded = false;
    // An ad falls due at the second of these stages. It stays due, so the next check shows it
    // instead of waiting for three more stages.
    EXPECT_EQ(Start("sss"), "...");
    _isLoaded = true;
    EXPECT_EQ(Start("ss"), "A.");
}

TEST_F(UserDataPlayTest, TheLongestRunningSubscriptionRemovesAdsUntilAReportWithoutOne) {
    int refreshes = 0;
    UserDataHooks::Instance().RefreshRemoveAdsOffers = [&] { ++refreshes; };
    const auto expiry = [] { return User().LogValue(Constant::InventoryItemLogID_SubscriptionExpireTimeStamp); };

    // c and d run longest but are passed over for their flags, which leaves the 10 days of a ahead
    // of the 3 of b.
    User().OnSubscriptionUpdated({{"a", {true, false, 10 * kTicksPerDay}},
                                  {"b", {true, false, 3 * kTicksPerDay}},
                                  {"c", {true, true, 30 * kTicksPerDay}},
                                  {"d", {false, false, 30 * kTicksPerDay}}});
    EXPECT_EQ(expiry(), Outside.TheClock.Now() + 10 * kTicksPerDay);
    EXPECT_EQ(Start("sss"), "...");

    User().OnSubscriptionUpdated({{"a", {true, false, 0}}});
    EXPECT_EQ(expiry(), -1);
    EXPECT_EQ(Start("s"), "A");
    EXPECT_EQ(refreshes, 2);

    User().SetLogValue(Constant::InventoryItemLogID_RemoveADS, 1);
    EXPECT_EQ(Start("s"), ".");
}

TEST(UserDataHash, MatchesIndependentImplementations) {
    const char* text = "Nobody inspects the spammish repetition";
    // The 32-bit hashes are the upper half of the 64-bit one. Their top bit is set, so the signed
    // results are negative.
    EXPECT_EQ(UserData::GetHashUInt(text, 0), 0xE2293B2F);
    EXPECT_EQ(UserData::GetHashInt(text, 0), static_cast<int>(0xE2293B2F));
    EXPECT_EQ(UserData::GetHashLong(text, 0), static_cast<std::int64_t>(0xE2293B2F'1F59B92D));
    EXPECT_NE(UserData::GetHashUInt(text, 1), UserData::GetHashUInt(text, 0));
}

}  // namespace
}  // namespace orvalin::data
