#include "board/balls/ObjectBall.hpp"
#include "data/codec/PackedEncoding.hpp"
#include "data/tables/BallData.hpp"
#include "data/tables/BlockData.hpp"
#include "data/tables/TableNames.hpp"
#include "engine/io/DiskFiles.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/scene/Time.hpp"
#include "flows/FlowTest.hpp"
#include "shell/ApplicationManager.hpp"
#include "shell/SceneInstanceManager.hpp"
#include "shell/SceneStateManager.hpp"
#include "shell/TitleSceneEntry.hpp"

namespace orvalin {
namespace {

using shell::ApplicationManager;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using StartUpTest = FlowTest;

TEST_F(StartUpTest, ANewcomerPlaysTheFirstStagesAndTheNextStartFindsThem) {
    const std::vector<float> sweep{20, -35, 50, -10, 65, -60, 5, 40, -48};
    Start();
    Game().Wait(2);
    EXPECT_EQ(State().Scene, "Title");
    AwaitPopup("UIGameIntroHelpPanel");
    EXPECT_FALSE(Scenes::Instance().IsLoaded(shell::kTitleScene));

    ShootUntil("UIGameResultSuccessPanel", sweep);
    Game().Wait(2);
    Tap("UIGameResultSuccessPanel/NextBtn");
    ShootUntil("UIGameResultSuccessPanel", sweep);
    EXPECT_EQ(State().World.Stage, 2);
    const std::int64_t stars = State().Stars;
    EXPECT_GE(stars, 2);

    Start();
    AwaitPopup("UIDailyRewardPanel");
    EXPECT_EQ(State().Scene, "Main");
    EXPECT_EQ(State().Stars, stars);
    EXPECT_EQ(User().ClearedStageCount(), 2);
    EXPECT_THAT(Events(), Contains("stage_0000").Times(1));
    EXPECT_THAT(Events(), Contains("stage_0001").Times(1));
}

TEST_F(StartUpTest, EventsWaitForTheBackEndAndThenLeaveNewestFirst) {
    Start();
    ApplicationManager::Instance().LogEventService("First", "");
    ApplicationManager::Instance().LogInGameFlowEvent("Second", "");
    Game().Frames(8);
    EXPECT_THAT(Events(), IsEmpty());
    Game().Frames(8);
    std::vector<std::string> events = Events();
    std::erase(events, "ad_impression");
    EXPECT_THAT(events, ElementsAre("FlowInGame", "Service_First"));
}

TEST_F(StartUpTest, TheGameStartsThoughEveryServiceFails) {
    Set("local.faults", "ad_start,store_connect,sign_in,notification_permission,analytics_check");
    Start();
    AwaitPopup("UIGameIntroHelpPanel");
    EXPECT_THAT(Events(), IsEmpty());
    TakeErrors();
}

TEST_F(StartUpTest, LevelEventsAreNamedByTheirBandAndOutcome) {
    Set("ads.banner", "false");
    StartAtMenu();
    User().LastPlayRecordInfo = {.Item2UseCount = 3, .LastChanceRealLogCount = 1};
    User().Personal().LastPurchaseAndGoldUseTimeStamp = 5;

    ApplicationManager& application = ApplicationManager::Instance();
    application.LogEventLevelEnd(data::GameModeType::Normal, true, false, 299);
    application.LogEventLevelEnd(data::GameModeType::Normal, false, true, 1200);
    application.LogEventLevelEnd(data::GameModeType::Infinity, true, true, 0);
    application.LogEventLevelItem(300);
    application.LogEventGoldSpend("BAL002");
    application.LogEventGoldSpend("BAL003");
    EXPECT_THAT(Events(), ElementsAre("GameEnd1_StageTotal", "GameEnd1_StageWin", "GameEnd_StageTotalFirst",
                                      "GameEnd_StageTotal", "GameEndItem2_LastChanceUse", "GameEndItem2_Item2Use",
                                      "GoldSpend_Total", "GoldSpend_Main", "AfterFirstGoldSpend_Total",
                                      "AfterFirstGoldSpend_Main", "GoldSpend_Total", "GoldSpend_Main"));
}

TEST_F(StartUpTest, TheInputBlockIsCountedAndHoldsBackTapsAndTheBackKey) {
    StartAtMenu();
    ApplicationManager& application = ApplicationManager::Instance();
    application.SetPreventEmpty(false);
    application.SetPreventEmpty(true);
    application.SetPreventEmpty(true);
    application.SetPreventEmpty(false);
    Game().Back();
    Game().Tap("UIMainMenuPanel/SettingBtn");
    EXPECT_THAT(State().Popups, IsEmpty());

    application.SetPreventEmpty(false);
    Game().Back();
    EXPECT_EQ(TopPopup(), "UIExitPanel");
    Game().Back();
    EXPECT_THAT(State().Popups, IsEmpty());
}

TEST_F(StartUpTest, TheDigitKeysWorkOnlyInDevelopment) {
    StartAtMenu();
    Game().PressKey(Key::Digit5);
    EXPECT_EQ(State().Stars, 0);

    NextOptions.IsDevelopment = true;
    StartAtMenu();
    for (const Key key : {Key::Digit1, Key::Digit3, Key::Digit4, Key::Digit5, Key::Digit6, Key::Digit2})
        Game().PressKey(key);
    Game().Wait(3);
    EXPECT_EQ(State().Stars, 999);
    EXPECT_EQ(TopPopup(), "UIDailyRewardPanel");
}

TEST_F(StartUpTest, ABrickRowWithoutItsPictureIsNamedAndTheGameGoesOn) {
    const std::string table = fmt::format("{}/{}", ORVALIN_RESOURCES, data::TableNames::kBlocks);
    auto bricks =
        data::PackedEncoding::Decode<data::BlockDataCollection>(DiskFiles().Read(table, kAnySize).value()).value();
    // The shield is in the help's list; the horizontal laser is in a tutorial's picture too.
    for (data::BlockData& row : bricks.DataArray) {
        if (row.ID == "BLK013") row.PreviewPath.clear();
        if (row.ID == "BLK030") row.PreviewPath = "BrickPreviews/None";
    }
    std::filesystem::create_directories(Folder / "resources/Tables");
    DiskFiles().Write(Folder / "resources" / data::TableNames::kBlocks, data::PackedEncoding::Encode(bricks));

    StartInSettings();
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors, Contains(AllOf(HasSubstr("Tables/Blocks"), HasSubstr("BLK013"))));
    EXPECT_THAT(errors, Contains(AllOf(HasSubstr("Tables/Blocks"), HasSubstr("BLK030"), HasSubstr("None"))));
    Tap("UISettingPanel/HelpBtn");
    AwaitPopup("UIHelpPanel");
    EXPECT_TRUE(Has("UIHelpPanel/BrickList"));
    EXPECT_TRUE(Has("UIHelpPanel/BrickList/BLK014"));
    Screenshot("help-without-a-picture");
    TakeErrors();
}

TEST_F(StartUpTest, ABallRowWithoutItsPictureIsNamedAndFliesAsTheDefaultBall) {
    const std::string table = fmt::format("{}/{}", ORVALIN_RESOURCES, data::TableNames::kBalls);
    auto balls =
        data::PackedEncoding::Decode<data::BallDataCollection>(DiskFiles().Read(table, kAnySize).value()).value();
    balls.DataArray.at(3).SpritePath = "Nowhere/None";
    std::filesystem::create_directories(Folder / "resources/Tables");
    DiskFiles().Write(Folder / "resources" / data::TableNames::kBalls, data::PackedEncoding::Encode(balls));

    StartAtMenu(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Tables/Balls, row 3 (BAL004)"), HasSubstr("BAL001"))));
    User().AddBall("BAL004");
    User().Personal().SetSelectedBallID("BAL004");
    EnterStage(1);
    Shoot(10);
    Game().Frames(10);
    int flying = 0;
    Scenes::Instance().Root().ForEach<board::ObjectBall>([&](const board::ObjectBall& ball) {
        if (ball.TheState != board::ObjectBall::State::Shooting) return;
        ++flying;
        EXPECT_EQ(ball.TheRenderer->Picture, SpriteNamed(balls.DataArray.at(0).SpritePath));
    });
    EXPECT_GT(flying, 0);
    Screenshot("ball-without-its-picture");
}

TEST_F(StartUpTest, AStageWhoseMapCannotBeReadSendsThePlayerBackToTheMenu) {
    std::filesystem::create_directories(Folder / "resources/MapData");
    DiskFiles().Write(Folder / "resources/MapData/stage0002", AsBytes("not a map"));
    StartAtMenu(1);
    TapStage(2);
    Game().Wait(3);
    Ready();
    EXPECT_EQ(State().Scene, "Main");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot load MapData/stage0002")));
    EnterStage(1);
    EXPECT_EQ(State().World.State, "AllBallReady");
}

TEST_F(StartUpTest, ANarrowScreenWidensTheCamera) {
    NextOptions.Size = Vec2{1080, 2400};
    StartAtMenu();
    EXPECT_FLOAT_EQ(Camera::Main()->OrthographicSize, 8);
}

TEST_F(StartUpTest, ATutorialMaskIsDrawnAloneAndHandedOver) {
    StartAtMenu();
    SceneObject& camera = shell::SceneInstanceManager::Instance().TutorialMaskCam->Object();
    SceneObject& other = camera.AddChild("Other");
    shell::SceneStateManager& states = shell::SceneStateManager::Instance();
    states.TutorialMaskByIDDict["aim"] = camera.AddChild("Aim");

    std::shared_ptr<Texture> mask;
    states.TakeTutorialMaskShot("aim", [&](std::shared_ptr<Texture> texture) { mask = std::move(texture); });
    Game().Frames(1);
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->Size(), Vec2(720, 1280));
    EXPECT_FALSE(other.IsActive());
    EXPECT_FALSE(camera.IsActive());
}

}  // namespace
}  // namespace orvalin
