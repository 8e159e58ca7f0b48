/*
 * Follows reports of played levels from the account manager through a stored queue to a loopback
 * server. A report is queued first, and running frames sends the head of the queue, whose reply or
 * failure decides whether it is taken off. The queue belongs to the user's local data and so
 * survives a reboot, while the callbacks that fill the results do not. The network double can be
 * offline or stalled, and it notes the time-out of each request passed to it.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/web/OnlineTest.hpp"
#include "services/SettingKeys.hpp"
#include "services/server/AccountManager.hpp"
#include "services/server/NetworkHelper.hpp"

namespace orvalin::services {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char kPath[] = "/api3/LevelSet/index/format/json";
// Long enough for the queue to take up one more report. Running for 1 after a boot covers the
// first report only.
constexpr float kOnePass = 5.05f;

class GameServerTest : public OnlineTest {
protected:
    GameServerTest() {
        // The address has to be set before the boot that takes it up.
        NextSettings.Set(SettingKeys::kGameServer, Server.Address() + "/");
        Server.Answer(kPath, {R"({"RESDATA":{"gift":null,"USERRANK":[{"nation":3}]},"STATUS":true})"});
        BootOnline();
    }

    void Report(const ProgressReport& report) {
        AccountManager::Instance().LevelSet(report, [this](bool isAccepted) { Results.push_back(isAccepted); });
    }

    // Looked up anew on each call, so it is still right after a reboot.
    static auto& Queue() { return User().ThePackedLocalOnlyData.TheWebAPIRequestQueue.TheQueue; }

    // Reads the server's own log, so a report that was sent twice would show up twice.
    std::vector<int> ArrivedLevels() const {
        std::vector<int> levels;
        for (const auto& request : Server.Requests()) levels.push_back(json::parse(request.Body).at("level"));
        return levels;
    }

    std::vector<bool> Results;
};

TEST_F(GameServerTest, PostsTheNineteenKeys) {
    // The numbers differ from one another, so two fields that changed places would show.
    Report({"app", "player", "1_A", 1, true, 2, 3, "BAL001", 4, "DE", 5, 6, 7, 8, {9, 10, 11, 12, 13}});
    RunFor(1);

    ASSERT_THAT(Server.Requests(),
                ElementsAre(testing::FieldsAre("POST", kPath, "application/json", testing::_, IsEmpty())));
    // Both sides are parsed, so neither the order of the keys nor the spacing matters.
    EXPECT_EQ(json::parse(Server.Requests()[0].Body), json::parse(R"({
        "bundle_id": "app", "muid": "player", "version": "1_A", "level": 1, "sueccessyn": "Y", "ballcnt": 2,
        "downcnt": 3, "balltype": "BAL001", "levelgold": 4, "nation": "DE", "lastchance": 5, "breakblock": 6,
        "totalblock": 7, "score": 8, "item1": 9, "item2": 10, "item3": 11, "item4": 12, "item5": 13})"));
    EXPECT_THAT(Network.Timeouts, ElementsAre(20));
    EXPECT_THAT(Results, ElementsAre(true));
    EXPECT_THAT(Queue(), IsEmpty());
}

TEST_F(GameServerTest, ReportsQueuedOfflineSurviveRestartsAndArriveOnceEachInOrder) {
    Network.IsConnected = false;
    for (const int level : {1, 2, 3}) Report({.Level = level});
    RunFor(2 * kOnePass);
    // No time-out was noted, so while offline the requests are not even attempted.
    EXPECT_THAT(Network.Timeouts, IsEmpty());

    Network.IsConnected = true;
    // The reports now have to come from the saved queue. The second boot follows the arrival of
    // level 1, which must not be sent again.
    BootOnline();
    RunFor(1);
    EXPECT_THAT(ArrivedLevels(), ElementsAre(1));
    BootOnline();
    RunFor(4 * kOnePass);
    EXPECT_THAT(ArrivedLevels(), ElementsAre(1, 2, 3));
    // The callbacks were lost with the first restart, so the late arrivals tell nobody.
    EXPECT_THAT(Results, IsEmpty());
}

TEST_F(GameServerTest, ASlowRequestIsNotSentAgainAndOutlastsACloudRestore) {
    Report({.Level = 1});
    Report({.Level = 2});
    // The request still goes out, but its reply is not collected while this is set. Three passes
    // later there must be just the one request.
    Network.IsStalled = true;
    RunFor(3 * kOnePass);
    EXPECT_THAT(Network.Timeouts, SizeIs(1));

    // Replaces the user's data while level 1 is under way. The queue must come through it, so that
    // the reply still finds its report and level 2 follows.
    User().LoadRawDataExternal(User().GetThePackedUserData());
    Network.IsStalled = false;
    RunFor(2 * kOnePass);
    EXPECT_THAT(ArrivedLevels(), ElementsAre(1, 2));
    EXPECT_THAT(Queue(), IsEmpty());
}

TEST_F(GameServerTest, OnlyATransportFailureKeepsAReport) {
    for (const Mishap& mishap : Mishaps()) {
        SCOPED_TRACE(mishap.Name);
        NextSettings.Set(SettingKeys::kGameServer, Arrange(mishap, kPath));
        BootOnline();
        // A report kept by the previous mishap comes back with the boot and would be counted here.
        Queue().clear();
        Results.clear();
        Report({});
        RunFor(1);
        EXPECT_THAT(Results, ElementsAre(false));
        // A transport failure keeps the report and logs nothing. A reply that cannot be used drops
        // the report and logs one error. The caller hears false either way.
        EXPECT_THAT(Queue(), SizeIs(mishap.IsTransportFailure ? 1 : 0));
        EXPECT_THAT(TakeErrors(), SizeIs(mishap.IsTransportFailure ? 0 : 1));
    }
}

TEST_F(GameServerTest, ADeclinedReportIsDroppedSilentlyAndEvenTheTextErrorIsAReply) {
    Server.Answer(kPath, {R"({"STATUS":false})"});
    Report({});
    Report({});
    RunFor(1);
    EXPECT_THAT(Results, IsEmpty());
    // The first report has been declined by now, so this answer meets the second one.
    Server.Answer(kPath, {"error"});
    RunFor(kOnePass);
    EXPECT_THAT(Queue(), IsEmpty());
}

TEST_F(GameServerTest, AnUnqueuedRequestIsSentAtOnceOrFailsAtOnce) {
    Server.Answer("/api3/ping", {"pong"});
    std::vector<std::string> replies;
    for (const bool isConnected : {true, false}) {
        Network.IsConnected = isConnected;
        NetworkHelper::Request("ping", "POST", "{}", [&](const std::string& text) { replies.push_back(text); });
    }
    Frames(3);
    // The offline request was made second but is answered first, because it fails without waiting
    // for a frame.
    EXPECT_THAT(replies, ElementsAre("error", "pong"));
}

TEST_F(GameServerTest, WhileNoServerTakesThemOnlyTheLatestReportsAreKept) {
    for (const bool hasServer : {true, false}) {
        SCOPED_TRACE(hasServer ? "unreachable" : "no server");
        // Empty settings leave the game without a server address, for which another limit holds.
        if (!hasServer) NextSettings = {};
        BootOnline();
        Network.IsConnected = false;
        const std::size_t limit = hasServer ? NetworkHelper::kQueueLimit : NetworkHelper::kQueueLimitWithoutServer;
        // Goes 150 over the limit. Each surplus report pushes out the oldest, so levels 0 to 149
        // are gone, level 150 is at the front and limit + 149 at the back.
        for (std::size_t level = 0; level < limit + 150; ++level) Report({.Level = static_cast<int>(level)});
        RunFor(kOnePass);
        EXPECT_THAT(Network.Timeouts, IsEmpty());
        ASSERT_EQ(Queue().size(), limit);
        EXPECT_THAT(Queue().front().BodyJsonString, testing::HasSubstr(fmt::format("\"level\":{},", 150)));
        EXPECT_THAT(Queue().back().BodyJsonString, testing::HasSubstr(fmt::format("\"level\":{},", limit + 149)));
    }
}

TEST_F(GameServerTest, AReportUnderWayStaysAtTheHeadOfAFullQueue) {
    Network.IsStalled = true;
    for (std::size_t level = 0; level < NetworkHelper::kQueueLimit; ++level) Report({.Level = static_cast<int>(level)});
    RunFor(1);
    // The queue is full and level 0 is under way, so level 1 has to make room in its place. That
    // is why level 2 arrives right after level 0.
    Report({.Level = -1});
    ASSERT_EQ(Queue().size(), NetworkHelper::kQueueLimit);

    // Its reply takes the head off, which must still be itself.
    Network.IsStalled = false;
    RunFor(2 * kOnePass);
    const std::vector<int> levels = ArrivedLevels();
    ASSERT_THAT(levels, SizeIs(testing::Ge(2u)));
    EXPECT_EQ(levels[0], 0);
    EXPECT_EQ(levels[1], 2);
}

}  // namespace
}  // namespace orvalin::services
