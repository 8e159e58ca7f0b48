/*
 * Plays cloud saving and loading through the settings screen, from the button pressed to the
 * message shown. The local cloud keeps its saved game in a folder that stays the same when the
 * device changes; SlowCloud or HangingDisk replaces the cloud or the disk where a test must decide
 * when an answer comes, if at all. The helpers build on one another: Press waits for the popup,
 * ExpectAnswer for its button, and Acknowledge checks the outcome and closes it.
 */
#include <nlohmann/json.hpp>

#include <deque>
#include <fstream>

#include "data/constant/Save.hpp"
#include "data/save/UserData.hpp"
#include "engine/io/DiskFiles.hpp"
#include "flows/FlowTest.hpp"
#include "framework/text/LocalizedText.hpp"
#include "framework/text/NumberText.hpp"
#include "platform/local/LocalFaults.hpp"
#include "screens/settings/UISaveLoadPanel.hpp"
#include "services/Providers.hpp"
#include "services/cloud/GameServices.hpp"
#include "services/web/Crypto.hpp"
#include "support/ReadGate.hpp"

namespace orvalin {
namespace {

using platform::LocalFaults;
using testing::Contains;
using testing::ElementsAre;

/// A cloud that has a saved game. It answers an opening at once unless it holds them, and a write or a read only when
/// the test does, oldest first.
class SlowCloud final : public services::GameServices {
public:
    bool HoldsOpenings = false;
    std::deque<GameResult> Openings;
    std::deque<GameResult> Writes;
    std::deque<ReadResult> Reads;

    void Activate(bool) override {}
    bool IsSignedIn() const override { return true; }
    void SignIn(std::function<void(services::SignInStatus)>) override {}
    void Open(const std::string& name, GameResult onResult) override {
        // An empty status is success; the answer comes before Open has returned.
        if (!HoldsOpenings) return onResult({}, {name, "Saved"});
        Openings.push_back(std::move(onResult));
    }
    void Commit(const services::SavedGameMetadata&, Bytes, GameResult onResult) override {
        Writes.push_back(std::move(onResult));
    }
    void Read(const services::SavedGameMetadata&, ReadResult onResult) override {
        Reads.push_back(std::move(onResult));
    }

    // Take has removed the callback before it is called, so the callback may ask for something new
    // and queue it without being mixed up with this one.
    void AnswerOpening(const services::SavedGameStatus& status) { Take(Openings)(status, {"savegame", "Saved"}); }
    void AnswerWrite(const services::SavedGameStatus& status) { Take(Writes)(status, {"savegame", "Saved"}); }
    void AnswerRead(const services::SavedGameStatus& status, const Bytes& content) { Take(Reads)(status, content); }

private:
    template <class Answer>
    static Answer Take(std::deque<Answer>& held) {
        EXPECT_FALSE(held.empty()) << "nothing was asked";
        // With nothing held, the test is marked as failed but goes on with an answer that does
        // nothing, as front() and pop_front() on an empty deque are undefined.
        Answer first = held.empty() ? Answer([](const auto&, const auto&) {}) : std::move(held.front());
        if (!held.empty()) held.pop_front();
        return first;
    }
};

/// The disk, with the reads of the saved game held at a gate.
class HangingDisk final : public DiskFiles {
public:
    ReadGate Gate{"savegame.json"};

    std::optional<Bytes> Read(const std::string& path, std::size_t limit) override {
        // The gate gets the real read as a function, so the disk is not touched before the gate
        // lets it through.
        return Gate.Through(path, [&] { return DiskFiles::Read(path, limit); });
    }
};

class CloudSaveTest : public FlowTest {
protected:
    // Beside the device's own data folder, so that ChangeDevice can move to another one and still
    // find the same cloud.
    CloudSaveTest() { Set("cloud.folder", (Folder / "cloud").string()); }

    // For buttons that open the popup or keep it open. Those that close it are pressed with a
    // plain Tap, since this would wait for the popup in vain.
    void Press(std::string_view path) {
        Tap(path);
        AwaitPopup("UISaveLoadPanel");
        Game().Wait(0.2);
    }

    // Accepts the offer to load and returns while the read may still be under way; the caller
    // checks how it ends.
    void Load() {
        Press("UISettingPanel/LoadBtn");
        ExpectAnswer("SETTING_12");
        Press("UISaveLoadPanel/YesBtn");
    }

    void ExpectMessage(std::string_view key) {
        EXPECT_THAT(State().Texts, Contains(framework::LocalizedText::GetLocalizeText(key))) << key;
    }

    /// Waits until the popup has an answer to show, which comes from the cloud's own thread.
    void ExpectAnswer(std::string_view key) {
        // The button is missing while the popup waits, so its presence is the sign that an answer
        // is in.
        Await("an answer", [] { return Has("UISaveLoadPanel/YesBtn"); });
        ExpectMessage(key);
    }

    /// The popup shows this outcome, and its button gives the settings back.
    void Acknowledge(std::string_view key) {
        ExpectAnswer(key);
        // The mark goes with the two successes, a finished save and a finished load, and must be
        // absent for the failures.
        EXPECT_EQ(Has("UISaveLoadPanel/DoneMark"), key == "SETTING_09" || key == "SETTING_11");
        Tap("UISaveLoadPanel/YesBtn");
        EXPECT_THAT(State().Popups, ElementsAre("UISettingPanel"));
        EXPECT_FALSE(State().IsBlocked);
    }

    void Save() {
        Press("UISettingPanel/SaveBtn");
        Acknowledge("SETTING_09");
    }

    /// In place of the local cloud, for the rest of the run.
    std::shared_ptr<SlowCloud> SwapInSlowCloud() {
        auto cloud = std::make_shared<SlowCloud>();
        // The local cloud is held here and so lives on until the fixture goes.
        _local = std::exchange(services::Providers::Instance().TheGameServices, cloud);
        return cloud;
    }

    void GiveUp(std::string_view key) {
        // Lets the popup's own time limit run out, with no answer given.
        Game().Wait(screens::UISaveLoadPanel::kAnswerSeconds);
        Acknowledge(key);
    }

    void ExpectWaiting() {
        ExpectMessage("COMMON_33");
        EXPECT_FALSE(Has("UISaveLoadPanel/YesBtn"));
        EXPECT_TRUE(State().IsBlocked);
    }

    void ChangeDevice() {
        // The game has to end first: the folder is an option for the next start, and the running
        // game would keep its own.
        Kill();
        NextOptions.DataFolder = Folder / "other";
    }

private:
    std::shared_ptr<services::GameServices> _local;
};

TEST_F(CloudSaveTest, ASaveIsRestoredOnAnotherDevice) {
    Set("ads.interstitial", "true");
    StartInSettings(23);
    User().AddGold(1034);
    User().Personal().SetMUID("first-device");
    Save();

    ChangeDevice();
    StartInSettings();
    // The new device begins with a fresh game, so the values checked below can only come from the
    // cloud.
    EXPECT_EQ(State().Gold, Constant::AppStartGoldQuantity);
    Load();
    Acknowledge("SETTING_11");
    const std::int64_t saved = Constant::AppStartGoldQuantity + 1034;
    // The next stage after 23 cleared ones, and the id cut to its first ten characters.
    EXPECT_THAT(State().Texts, testing::IsSupersetOf(std::vector<std::string>{framework::NumberText(saved), "24",
                                                                              "User ID : first-devi"}));

    // Started anew, the game must still have what was restored, not just show it until it closes.
    Start();
    Ready();
    EXPECT_EQ(State().Gold, saved);
    EnterStage(24);
    EXPECT_EQ(State().World.Stage, 24);
}

TEST_F(CloudSaveTest, ARestoredSaveWithoutTheFirstRunMarkerKeepsItsProgress) {
    StartInSettings(8);
    User().SetLogValue(Constant::InventoryItemLogID_SendFirstUserStage0, 0);
    Save();

    ChangeDevice();
    StartInSettings();
    Load();
    Acknowledge("SETTING_11");
    Game().Back();
    EnterStage(9);

    Restart();
    Ready();
    // The missing marker sends the next start into stage 1 once; the start after that goes to
    // Main, with the eight cleared stages still there.
    EXPECT_EQ(State().World.Stage, 1);
    Restart();
    Ready();
    EXPECT_EQ(State().Scene, "Main");
    EXPECT_EQ(User().ClearedStageCount(), 8);
}

TEST_F(CloudSaveTest, ABadBlobIsReportedAndChangesNothing) {
    StartInSettings(3);
    Save();
    const Bytes before = User().GetThePackedUserData();
    // Two short runs of bytes that hold no saved game, and a real one that lacks its last nine
    // bytes.
    const Bytes blobs[] = {{1, 2, 3, 4}, {0xC0}, Bytes(before.begin(), before.end() - 9)};
    for (const Bytes& blob : blobs) {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before Load reads it.
        std::ofstream(Folder / "cloud/savegame.json")
            << nlohmann::json{{"description", "Saved"}, {"content", services::Crypto::ToBase64(blob)}};
        Load();
        Acknowledge("SETTING_13");
        // Compares the whole packed data, so even a partly applied blob would be noticed.
        EXPECT_EQ(User().GetThePackedUserData(), before);
        EXPECT_THAT(TakeErrors(), Contains("null == tempRawData"));
    }
}

TEST_F(CloudSaveTest, EveryFailingStepEndsInAMessage) {
    StartInSettings();
    for (const char* fault : {"sign_in", "cloud_open", "cloud_write"}) {
        SCOPED_TRACE(fault);
        LocalFaults::Instance() = *LocalFaults::Parse(fault);
        Press("UISettingPanel/SaveBtn");
        Acknowledge("DISCONNECT_01");
    }

    // With the faults gone, the load still fails, since none of the saves above reached the cloud.
    LocalFaults::Instance() = {};
    Press("UISettingPanel/LoadBtn");
    Acknowledge("SETTING_13");

    Save();
    // Makes the game differ from the saved one, so a load that went through by mistake would show
    // in the gold.
    User().AddGold(5);
    for (const char* fault : {"sign_in", "cloud_open"}) {
        SCOPED_TRACE(fault);
        LocalFaults::Instance() = *LocalFaults::Parse(fault);
        // These faults strike before a saved game is found, so the failure comes without the offer
        // to load. A failing read, below, comes only after the offer was accepted.
        Press("UISettingPanel/LoadBtn");
        Acknowledge("SETTING_13");
    }
    LocalFaults::Instance() = {.CloudRead = true};
    Load();
    Acknowledge("SETTING_13");
    EXPECT_EQ(State().Gold, Constant::AppStartGoldQuantity + 5);
}

TEST_F(CloudSaveTest, TheOfferToLoadCanBeDeclined) {
    StartInSettings();
    Save();
    User().AddGold(5);
    Press("UISettingPanel/LoadBtn");
    // The offer is up, but nothing may be loaded: the five gold added since the save must remain.
    Tap("UISaveLoadPanel/CloseBtn");
    Game().Wait(1);
    EXPECT_EQ(State().Gold, Constant::AppStartGoldQuantity + 5);
    EXPECT_FALSE(State().IsBlocked);
}

TEST_F(CloudSaveTest, AHungFolderHoldsUpNeitherTheGameNorItsEnd) {
    HangingDisk disk;
    NextFiles = &disk;
    StartInSettings();
    Press("UISettingPanel/SaveBtn");
    Game().Wait(1);
    ExpectWaiting();
    // The read must not run on the game's own thread, which would stand still with it.
    EXPECT_FALSE(disk.Gate.WasReadOnItsOwnThread());

    disk.Gate.Open();
    Acknowledge("SETTING_09");

    // It is still hung when the game ends.
    HangingDisk hungAtTheEnd;
    // This gate is not opened in the test, so Quit and Kill have to finish while the read still
    // hangs.
    NextFiles = &hungAtTheEnd;
    Restart();
    Ready();
    Tap("UIMainMenuPanel/SettingBtn");
    Press("UISettingPanel/LoadBtn");
    Game().Quit();
    // Ends the game inside the test, before the disk, a local variable that the game only points
    // to, is gone.
    Kill();
}

TEST_F(CloudSaveTest, ThereIsNoWayOutUntilTheReadHasAnswered) {
    StartInSettings();
    const auto cloud = SwapInSlowCloud();
    Load();
    Game().Wait(5);
    EXPECT_FALSE(Has("UISaveLoadPanel/YesBtn"));
    EXPECT_FALSE(Has("UISaveLoadPanel/CloseBtn"));
    Game().Back();
    // The settings lie below the popup, so their button must not react either.
    Game().Tap("UISettingPanel/CloseBtn");
    EXPECT_THAT(State().Popups, ElementsAre("UISettingPanel", "UISaveLoadPanel"));

    // Success but no content: there is nothing to restore, so this counts as a failed load.
    cloud->AnswerRead({}, {});
    Acknowledge("SETTING_13");
}

TEST_F(CloudSaveTest, AReadThatNeverAnswersIsGivenUpAndItsLateAnswerIgnored) {
    StartInSettings();
    Save();
    const Bytes saved = User().GetThePackedUserData();
    User().AddGold(5);
    const auto cloud = SwapInSlowCloud();
    Load();
    // A second short of the limit the screen is still blocked; the 1.5 seconds after that pass it
    // by at least half a second.
    Game().Wait(screens::UISaveLoadPanel::kAnswerSeconds - 1);
    EXPECT_TRUE(State().IsBlocked);
    Screenshot("cloud-read-waiting");
    Game().Wait(1.5);
    Screenshot("cloud-read-given-up");
    EXPECT_FALSE(State().IsBlocked);
    Acknowledge("SETTING_13");

    // It comes while the next load is looking for a saved game, which the player has not yet confirmed.
    cloud->HoldsOpenings = true;
    Press("UISettingPanel/LoadBtn");
    // A valid saved game with a success status, so it would be restored if it were taken for an
    // answer to the present load. The popup must go on waiting for its opening instead.
    cloud->AnswerRead({}, saved);
    Game().Wait(1);
    ExpectWaiting();
    cloud->AnswerOpening({});
    ExpectAnswer("SETTING_12");

    // The next one's read comes after the popup has closed.
    Press("UISaveLoadPanel/YesBtn");
    GiveUp("SETTING_13");
    // This answer finds no popup at all; it must neither change the gold nor open anything.
    cloud->AnswerRead({}, saved);
    Game().Wait(1);
    EXPECT_EQ(State().Gold, Constant::AppStartGoldQuantity + 5);
    EXPECT_THAT(State().Popups, ElementsAre("UISettingPanel"));

    // A write that never answers is given up in the same way.
    Press("UISettingPanel/SaveBtn");
    GiveUp("DISCONNECT_01");
}

TEST_F(CloudSaveTest, ALateAnswerToAnAbandonedSaveIsNotTakenForALoad) {
    const std::pair<const char*, std::function<void(SlowCloud&)>> lateAnswers[] = {
        {"a failed opening", [](SlowCloud& cloud) { cloud.AnswerOpening({"InternalError"}); }},
        {"a failed write", [](SlowCloud& cloud) { cloud.AnswerWrite({"InternalError"}); }},
        {"a write", [](SlowCloud& cloud) { cloud.AnswerWrite({}); }},
    };
    StartInSettings();
    const auto cloud = SwapInSlowCloud();
    for (const auto& [lateAnswer, answer] : lateAnswers) {
        SCOPED_TRACE(lateAnswer);
        // Decides where the save gets stuck: at its opening in the first case, at its write in the
        // other two, whose opening is answered at once.
        cloud->HoldsOpenings = std::string_view(lateAnswer) == "a failed opening";
        Press("UISettingPanel/SaveBtn");
        GiveUp("DISCONNECT_01");

        // The load must still be waiting for its own opening when the late answer comes.
        cloud->HoldsOpenings = true;
        Press("UISettingPanel/LoadBtn");
        // Answers are taken oldest first, so in the first case this goes to the save's opening,
        // and the call below to the load's.
        answer(*cloud);
        Game().Wait(1);
        ExpectWaiting();
        cloud->AnswerOpening({});
        ExpectAnswer("SETTING_12");
        // Declines the offer, which closes the popup and leaves the settings ready for the next
        // round.
        Tap("UISaveLoadPanel/CloseBtn");
    }
}

}  // namespace
}  // namespace orvalin
