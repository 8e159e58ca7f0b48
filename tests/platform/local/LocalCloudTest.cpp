/*
 * Saves and loads the user's game through GpgsManager on the local cloud, and checks the outcome
 * of the requests as text. Launch boots and installs callbacks that append to _outcome; Save and
 * Load begin a request, and Settle lets it finish and hands the text over. A test that needs
 * another folder or setting changes NextSettings or NextEnvironment before it calls Launch.
 */
#include "engine/io/Dispatcher.hpp"
#include "platform/local/LocalProvidersTest.hpp"
#include "services/cloud/GpgsManager.hpp"
#include "support/ReadGate.hpp"

namespace orvalin::platform {
namespace {

using services::GpgsManager;

class LocalCloudTest : public LocalProvidersTest {
protected:
    LocalCloudTest() { Launch(); }

    void Launch() {
        BootLocally();
        GpgsManager::OnSaveWorkFail() = [this] { _outcome += "failed"; };
        GpgsManager::OnSaveWorkSuccess() = [this](const auto& bytes, const auto& game) {
            // A load brings bytes and no game, which gives "restored"; a save brings the game,
            // whose description names the time.
            if (bytes) User().LoadRawDataExternal(*bytes);
            _outcome += game ? game->Description : "restored";
        };
        GpgsManager::OnLoadCheck() = [this](const auto& game) {
            // Loading takes two steps: the call without an argument looks the game up and ends
            // here, and this one fetches its content.
            if (game) return GpgsManager::LoadGame(*game);
            _outcome += "none";
        };
    }

    std::string Save() {
        GpgsManager::SaveGame();
        return Settle();
    }

    std::string Load() {
        GpgsManager::LoadGame();
        return Settle();
    }

    /// Lets the cloud answer, and tells what came of it so far.
    std::string Settle() {
        // A file in memory takes microseconds; this only ends a test that would hang.
        constexpr double kPatienceSeconds = 60;
        // A load needs one answer for the check and another for the content, so waiting and
        // running a frame take turns.
        for (int frame = 0; frame < 5; ++frame) {
            EXPECT_TRUE(Dispatcher::Instance().AwaitAnswers(kPatienceSeconds));
            Frames(1);
        }
        // Emptied for the next request. Outcomes are appended, so a failure reported twice would
        // read "failedfailed".
        return std::exchange(_outcome, {});
    }

private:
    std::string _outcome;
};

TEST_F(LocalCloudTest, TheLastSaveTravelsToAnotherInstallationThroughTheFolder) {
    NextSettings.Set("cloud.folder", "/dev/null/synced");
    Launch();
    EXPECT_EQ(Load(), "none");
    EXPECT_EQ(Save(), "Saved Game at 2026-03-01 10:00:00");
    User().AddGold(77);
    const std::int64_t gold = User().Gold();
    Outside.TheClock.Advance(61);
    EXPECT_EQ(Save(), "Saved Game at 2026-03-01 10:01:01");

    // The data folder changes while cloud.folder stays as it was, which is how the new
    // installation finds the save of the old one.
    NextEnvironment.DataFolder = "/dev/null/other";
    Launch();
    GpgsManager::Init();
    EXPECT_EQ(Load(), "restored");
    EXPECT_EQ(User().Gold(), gold);
    EXPECT_EQ(GpgsManager::LastSignInStatus(), services::SignInStatus::Success);
}

TEST_F(LocalCloudTest, EachFailureIsReportedOnceAndLeavesTheSavedGameAlone) {
    Save();
    const std::string saved = DataFile("cloud/savegame.json");
    ASSERT_NE(saved, "");
    // Makes the user differ from the saved game, so that a save that slipped through a fault would
    // change the file.
    User().AddGold(77);

    for (const char* fault : {"sign_in", "cloud_open", "cloud_write"}) {
        Faults() = LocalFaults::Parse(fault).value();
        EXPECT_EQ(Save(), "failed") << fault;
    }
    // A cloud that cannot be opened counts as having no saved game when loading, though it is a
    // failure when saving.
    for (const auto& [fault, outcome] :
         {std::pair("sign_in", "failed"), {"cloud_open", "none"}, {"cloud_read", "failed"}}) {
        Faults() = LocalFaults::Parse(fault).value();
        EXPECT_EQ(Load(), outcome) << fault;
    }
    Faults() = {};
    FailWritesTo("savegame.json");
    EXPECT_EQ(Save(), "failed");
    EXPECT_EQ(DataFile("cloud/savegame.json"), saved);
}

TEST_F(LocalCloudTest, ADamagedSavedGameIsNotLoadedAndCanBeSavedOver) {
    // The first two are turned away at the check and count as no game. The third has a usable
    // description, so it passes the check and fails at its content.
    const std::pair<const char*, const char*> cases[] = {{"garbage", "none"},
                                                         {R"json({"description":"(null)"})json", "none"},
                                                         {R"({"description":"x","content":"!"})", "failed"}};
    for (const auto& [content, outcome] : cases) {
        Outside.TheFiles.Write(NextEnvironment.DataFolder + "/cloud/savegame.json", AsBytes(content));
        EXPECT_EQ(Load(), outcome) << content;
        Save();
        EXPECT_EQ(Load(), "restored") << content;
    }
}

TEST_F(LocalCloudTest, AFolderThatHangsHoldsUpNoFrame) {
    Save();
    User().AddGold(77);
    const std::int64_t gold = User().Gold();
    ReadGate gate("savegame.json");
    Outside.TheFiles.FailsToRead = [&gate](const std::string& path) {
        // The inner function answers false, so the read succeeds once the gate lets it through.
        return gate.Through(path, [] { return false; });
    };
    GpgsManager::LoadGame();
    // The frames go on while the read hangs; the unchanged gold shows that the load has not taken
    // effect yet.
    RunFor(30);
    EXPECT_FALSE(gate.WasReadOnItsOwnThread());
    EXPECT_EQ(User().Gold(), gold);

    gate.Open();
    EXPECT_EQ(Settle(), "restored");
    // The game was saved before the 77 were added, so restoring it takes them away.
    EXPECT_EQ(User().Gold(), gold - 77);
    // The function refers to the local gate, so it has to go before the gate does.
    Outside.TheFiles.FailsToRead = nullptr;
}

TEST_F(LocalCloudTest, EachRequestAnswersToTheCallbacksThatWereInstalledWhenItBegan) {
    std::string later;
    GpgsManager::SaveGame();
    // Swapped while the save is under way: that save still answers to the callback from Launch.
    // The next one answers here, so _outcome stays empty.
    GpgsManager::OnSaveWorkSuccess() = [&later](const auto&, const auto&) { later += "taken"; };
    EXPECT_EQ(Settle(), "Saved Game at 2026-03-01 10:00:00");
    EXPECT_EQ(later, "");
    EXPECT_EQ(Save(), "");
    EXPECT_EQ(later, "taken");
}

}  // namespace
}  // namespace orvalin::platform
