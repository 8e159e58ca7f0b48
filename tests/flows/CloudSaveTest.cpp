#include <nlohmann/json.hpp>

#include <fstream>

#include "data/constant/Save.hpp"
#include "data/save/UserData.hpp"
#include "flows/FlowTest.hpp"
#include "framework/text/LocalizedText.hpp"
#include "framework/text/NumberText.hpp"
#include "platform/local/LocalFaults.hpp"
#include "screens/settings/UISaveLoadPanel.hpp"
#include "services/Providers.hpp"
#include "services/cloud/GameServices.hpp"
#include "services/web/Crypto.hpp"

namespace orvalin {
namespace {

using platform::LocalFaults;
using testing::Contains;
using testing::ElementsAre;

/// A cloud that has a saved game, and answers a read only when the test does.
class SlowCloud final : public services::GameServices {
public:
    ReadResult AnswerRead;

    void Activate(bool) override {}
    bool IsSignedIn() const override { return true; }
    void SignIn(std::function<void(services::SignInStatus)>) override {}
    void Open(const std::string& name, GameResult onResult) override { onResult({}, {name, "Saved"}); }
    void Commit(const services::SavedGameMetadata&, Bytes, GameResult) override {}
    void Read(const services::SavedGameMetadata&, ReadResult onResult) override { AnswerRead = std::move(onResult); }
};

class CloudSaveTest : public FlowTest {
protected:
    CloudSaveTest() { Set("cloud.folder", (Folder / "cloud").string()); }

    void Press(std::string_view path) {
        Tap(path);
        AwaitPopup("UISaveLoadPanel");
        Game().Wait(0.2);
    }

    void Load() {
        Press("UISettingPanel/LoadBtn");
        ExpectMessage("SETTING_12");
        Press("UISaveLoadPanel/YesBtn");
    }

    void ExpectMessage(std::string_view key) {
        EXPECT_THAT(State().Texts, Contains(framework::LocalizedText::GetLocalizeText(key))) << key;
    }

    /// The popup shows this outcome, and its button gives the settings back.
    void Acknowledge(std::string_view key) {
        ExpectMessage(key);
        EXPECT_EQ(Has("UISaveLoadPanel/DoneMark"), key == "SETTING_09" || key == "SETTING_11");
        Tap("UISaveLoadPanel/YesBtn");
        EXPECT_THAT(State().Popups, ElementsAre("UISettingPanel"));
        EXPECT_FALSE(State().IsBlocked);
    }

    void Save() {
        Press("UISettingPanel/SaveBtn");
        Acknowledge("SETTING_09");
    }

    void ChangeDevice() {
        Kill();
        NextOptions.DataFolder = Folder / "other";
    }
};

TEST_F(CloudSaveTest, ASaveIsRestoredOnAnotherDevice) {
    Set("ads.interstitial", "true");
    StartInSettings(23);
    User().AddGold(1034);
    User().Personal().SetMUID("first-device");
    Save();

    ChangeDevice();
    StartInSettings();
    EXPECT_EQ(State().Gold, Constant::AppStartGoldQuantity);
    Load();
    Acknowledge("SETTING_11");
    const std::int64_t saved = Constant::AppStartGoldQuantity + 1034;
    EXPECT_THAT(State().Texts, testing::IsSupersetOf(std::vector<std::string>{framework::NumberText(saved), "24",
                                                                              "User ID : first-devi"}));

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
    const Bytes blobs[] = {{1, 2, 3, 4}, {0xC0}, Bytes(before.begin(), before.end() - 9)};
    for (const Bytes& blob : blobs) {
        std::ofstream(Folder / "cloud/savegame.json")
            << nlohmann::json{{"description", "Saved"}, {"content", services::Crypto::ToBase64(blob)}};
        Load();
        Acknowledge("SETTING_13");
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

    LocalFaults::Instance() = {};
    Press("UISettingPanel/LoadBtn");
    Acknowledge("SETTING_13");

    Save();
    User().AddGold(5);
    for (const char* fault : {"sign_in", "cloud_open"}) {
        SCOPED_TRACE(fault);
        LocalFaults::Instance() = *LocalFaults::Parse(fault);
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
    Tap("UISaveLoadPanel/CloseBtn");
    Game().Wait(1);
    EXPECT_EQ(State().Gold, Constant::AppStartGoldQuantity + 5);
    EXPECT_FALSE(State().IsBlocked);
}

TEST_F(CloudSaveTest, ThereIsNoWayOutUntilTheReadHasAnswered) {
    StartInSettings();
    const auto cloud = std::make_shared<SlowCloud>();
    const auto local = std::exchange(services::Providers::Instance().TheGameServices, cloud);
    Load();
    Game().Wait(5);
    EXPECT_FALSE(Has("UISaveLoadPanel/YesBtn"));
    EXPECT_FALSE(Has("UISaveLoadPanel/CloseBtn"));
    Game().Back();
    Game().Tap("UISettingPanel/CloseBtn");
    EXPECT_THAT(State().Popups, ElementsAre("UISettingPanel", "UISaveLoadPanel"));

    cloud->AnswerRead({}, {});
    Acknowledge("SETTING_13");
}

TEST_F(CloudSaveTest, AReadThatNeverAnswersIsGivenUpAndItsLateAnswerIgnored) {
    StartInSettings();
    Save();
    const Bytes saved = User().GetThePackedUserData();
    User().AddGold(5);
    const auto cloud = std::make_shared<SlowCloud>();
    const auto local = std::exchange(services::Providers::Instance().TheGameServices, cloud);
    Load();
    Game().Wait(screens::UISaveLoadPanel::kAnswerSeconds - 1);
    EXPECT_TRUE(State().IsBlocked);
    Screenshot("cloud-read-waiting");
    Game().Wait(1.5);
    Screenshot("cloud-read-given-up");
    EXPECT_FALSE(State().IsBlocked);
    Acknowledge("SETTING_13");

    cloud->AnswerRead({services::SavedGameStatus::kSuccess}, saved);
    Game().Wait(1);
    EXPECT_EQ(State().Gold, Constant::AppStartGoldQuantity + 5);
    EXPECT_THAT(State().Popups, ElementsAre("UISettingPanel"));

    // A write that never answers is given up in the same way.
    Press("UISettingPanel/SaveBtn");
    Game().Wait(screens::UISaveLoadPanel::kAnswerSeconds);
    Acknowledge("DISCONNECT_01");
}

}  // namespace
}  // namespace orvalin
