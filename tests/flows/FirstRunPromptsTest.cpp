/*
 * Plays the prompts that can meet a player at the start: the Korean terms, the consent question,
 * and the offer to move to a new app. A loopback server stands in for the game's servers, so a
 * test sets the replies, starts the game, and checks both what shows and which requests arrived.
 * Settings go in before a start, since a running game doesn't take them. Data folder and clock
 * carry over from start to start, and that is how the tests see what the game remembers.
 */
#include <nlohmann/json.hpp>

#include "data/save/UserData.hpp"
#include "drive/ObjectPath.hpp"
#include "engine/headless/VirtualDevice.hpp"
#include "engine/io/Preferences.hpp"
#include "engine/render/Label.hpp"
#include "engine/ui/EventSystem.hpp"
#include "flows/FlowTest.hpp"
#include "loopback/LoopbackServer.hpp"
#include "services/ads/Consent.hpp"
#include "services/web/Crypto.hpp"

namespace orvalin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr char kReportPath[] = "/api3/LevelSet/index/format/json";
constexpr char kLookupPath[] = "/getconfig/pubvendors";
// The capital True is not valid JSON, and the key's case differs from the one below. The game has
// to read both spellings for these tests to pass.
constexpr char kInArea[] = R"({"Is_Request_In_EEA_Or_Unknown":True})";
constexpr char kOutsideArea[] = R"({"is_request_in_eea_or_unknown":false})";
constexpr char kUploadPath[] = "/api/ReferUser_set";
constexpr char kNewApp[] = "https://example.org/app?id=new";

class FirstRunPromptsTest : public FlowTest {
protected:
    /// The game goes first, or the server would wait for its connections to close.
    ~FirstRunPromptsTest() override { Kill(); }

    // Matches by prefix, so a target with a query after the path counts too. The result is a copy
    // and doesn't grow with later requests.
    std::vector<LoopbackServer::Request> RequestsTo(std::string_view path) const {
        std::vector<LoopbackServer::Request> requests = Server.Requests();
        std::erase_if(requests, [&](const auto& request) { return !request.Target.starts_with(path); });
        return requests;
    }

    /// Starts, and lets the title pass and the lookups end, whatever shows.
    void StartAndSettle() {
        Start();
        Game().Wait(5);
    }

    // Call it before a start, because the address is a setting for the next one.
    void AnswerLookup(LoopbackServer::Reply reply) {
        Set("servers.consent", Server.Address());
        Server.Answer(kLookupPath, std::move(reply));
    }

    // The link goes into the JSON as it is, so it must not hold quotes or backslashes. It may be
    // empty.
    void OfferNewApp(const std::string& link) {
        Set("servers.banner", Server.Address());
        Set("servers.banner_port", std::to_string(Server.Port()));
        Server.Answer("/api/ReferurlGet", {R"({"RESDATA":{"REFFERURL":[{"targeturl":")" + link + R"("}]}})"});
    }

    // The player has cleared four stages, so no tutorial lies under the offer, and
    // AwaitOfferClosed can wait for an empty popup list.
    void StartWithOffer() {
        OfferNewApp(kNewApp);
        StartAtMenu(4);
        AwaitPopup("UIMigrationReferrerPanel");
    }

    void AwaitOfferClosed() {
        Await("the offer to close", [&] { return State().Popups.empty(); });
        EXPECT_FALSE(State().IsBlocked);
    }

    // As a member of the derived class it is destroyed before FlowTest's destructor runs, so the
    // Kill there would come too late for it.
    LoopbackServer Server;
};

TEST_F(FirstRunPromptsTest, InKoreaTheFirstStageWaitsForBothAgreements) {
    // The language stays English and only the region is Korea, so it is the region that brings up
    // the Korean terms.
    NextOptions.Locale = "en_KR";
    Set("servers.game", Server.Address());
    Server.Answer(kReportPath, {R"({"STATUS":true})"});
    Start();
    AwaitPopup("UITermsPanel");
    EXPECT_THAT(State().Texts, Contains("동의합니다 (필수)").Times(2));
    SceneObject& agreement = *drive::FindActive("UITermsPanel/Agreement2TexLoc");
    EXPECT_FLOAT_EQ(agreement.Parent()->Size().y, agreement.Get<Label>()->PreferredSize().y + 10);

    // The second tap on Yes1Toggle takes the first one back, which leaves only Yes2Toggle on. One
    // agreement must not be enough, and the back key must not get round it.
    for (const char* box : {"Yes1Toggle", "Yes1Toggle", "Yes2Toggle"}) Tap(std::string("UITermsPanel/") + box);
    Game().Back();
    Game().Wait(1);
    EXPECT_EQ(TopPopup(), "UITermsPanel");
    EXPECT_THAT(Events(), Not(Contains("stage_0000")));

    Restart();
    // Had the tick from the last run been kept, this tap would clear it and the panel would stay.
    // The boxes are also ticked in the other order this time.
    Tap("UITermsPanel/Yes2Toggle");
    Tap("UITermsPanel/Yes1Toggle");
    AwaitPopup("UIGameIntroHelpPanel");
    EXPECT_THAT(State().Popups, SizeIs(1));
    EXPECT_EQ(State().World.Stage, 1);
    EXPECT_THAT(Events(), Contains("stage_0000").Times(1));
    Game().Wait(12);
    // ASSERT, because the next line takes the first element. The report counts levels from 0, so
    // stage 1 is level 0.
    ASSERT_THAT(RequestsTo(kReportPath), SizeIs(1));
    const auto report = nlohmann::json::parse(RequestsTo(kReportPath)[0].Body);
    EXPECT_EQ(report.at("level"), 0);
    EXPECT_EQ(report.at("nation"), "KR");

    Restart();
    Ready();
    EXPECT_EQ(State().Scene, "Main");
}

TEST_F(FirstRunPromptsTest, InTheAreaConsentIsAskedForUntilItIsAnswered) {
    AnswerLookup({kInArea});
    for (const bool agrees : {true, false}) {
        // A folder for each answer makes the second round a new player's. The server is shared, so
        // its requests are counted from here.
        NextOptions.DataFolder = Folder / (agrees ? "agrees" : "disagrees");
        const std::size_t lookups = Server.Requests().size();
        Start();
        AwaitPopup("UIUserPrivacyGDPR");
        EXPECT_EQ(State().Scene, "Title");
        const Vec2 answer = Game().CenterOf("UIUserPrivacyGDPR/AgreeBtn");
        // The popup must really take the pointer over the title, not just be listed as open.
        EXPECT_THAT(drive::PathOf(*EventSystem::Instance().Raycast(answer)), testing::HasSubstr("AgreeBtn"));

        // It outlives the title, and the back key reaches nothing below it.
        StartAndSettle();
        Game().Wait(5);
        const std::vector<std::string> popups = State().Popups;
        Game().Back();
        EXPECT_EQ(State().Popups, popups);
        EXPECT_EQ(TopPopup(), "UIUserPrivacyGDPR");

        Tap(agrees ? "UIUserPrivacyGDPR/AgreeBtn" : "UIUserPrivacyGDPR/DisagreeBtn");
        EXPECT_THAT(State().Popups, Not(Contains("UIUserPrivacyGDPR")));
        Game().Back();
        // The snapshot still holds the consent popup. If it had two entries, one is left after the
        // answer, and the back key must make that something other than one, by closing a popup or
        // by opening one.
        EXPECT_NE(State().Popups.size(), popups.size() - 1) << "the back key works again";

        Game().AdvanceClock(3 * kDaySeconds);
        StartAndSettle();
        EXPECT_THAT(State().Popups, Not(Contains("UIUserPrivacyGDPR")));
        EXPECT_EQ(services::Consent::StoredAnswer(), agrees);
        // One lookup serves all three starts: the second still asks because of the first one's
        // reply, and the third has the stored answer.
        EXPECT_THAT(Server.Requests(), SizeIs(lookups + 1));
    }
}

TEST_F(FirstRunPromptsTest, OutsideTheAreaThereIsOneAnsweredLookupADay) {
    const auto lookupsOfAStart = [&](LoopbackServer::Reply reply) {
        const std::size_t before = Server.Requests().size();
        AnswerLookup(std::move(reply));
        StartAndSettle();
        EXPECT_THAT(State().Popups, Not(Contains("UIUserPrivacyGDPR")));
        return Server.Requests().size() - before;
    };
    // Neither an error status, even with a usable body, nor an unreadable body uses up the day's
    // lookup, so the next start asks again.
    EXPECT_EQ(lookupsOfAStart({kInArea, 503}), 1);
    EXPECT_EQ(lookupsOfAStart({"true, but no answer"}), 1);
    EXPECT_EQ(lookupsOfAStart({kOutsideArea}), 1);
    // The third start got its answer today, so this one sends nothing. If it did ask, the reply
    // would bring up the popup and fail the check in the lambda.
    EXPECT_EQ(lookupsOfAStart({kInArea}), 0);
    Game().AdvanceClock(kDaySeconds);
    EXPECT_EQ(lookupsOfAStart({kOutsideArea}), 1);
}

TEST_F(FirstRunPromptsTest, AKeptReplyIsUsedOnceAndAnUnusableOneIsAskedForAgain) {
    const auto startWith = [&](std::string kept) {
        Start();
        // Written between the start and the wait, so that it is in place before those seconds run.
        // It must be empty afterwards, whether it could be used or not.
        Preferences::Instance().SetString("UserMP_GDPR_Response", std::move(kept));
        Game().Wait(5);
        EXPECT_EQ(Preferences::Instance().GetString("UserMP_GDPR_Response"), "");
    };
    AnswerLookup({kOutsideArea});
    StartAndSettle();
    // Today's lookup is already answered, yet an unreadable kept reply leads to a second request.
    // The usable one after it leads to none, so the count stays at 2 and the popup shows.
    startWith("garbage");
    EXPECT_THAT(Server.Requests(), SizeIs(2));
    startWith(kInArea);
    EXPECT_THAT(Server.Requests(), SizeIs(2));
    EXPECT_EQ(TopPopup(), "UIUserPrivacyGDPR");
}

TEST_F(FirstRunPromptsTest, TheMoveUploadsTheSaveAndOpensTheNewApp) {
    Server.Answer(kUploadPath, {"{}"});
    StartWithOffer();
    Tap("UIMigrationReferrerPanel/NoBtn");
    AwaitOfferClosed();
    EXPECT_THAT(RequestsTo(kUploadPath), IsEmpty());

    // Declining holds only for that run: the same offer comes back after a restart.
    Restart();
    Tap("UIMigrationReferrerPanel/YesBtn");
    AwaitOfferClosed();
    const data::UserData& user = User();
    // Joined with & because the link already has a query. The %3D is an encoded equals sign, which
    // keeps tdid and its value together inside the referrer parameter.
    const std::string referral = kNewApp + ("&referrer=tdid%3D" + user.Personal().MUID());
    EXPECT_THAT(Game().TheDevice().OpenedUrls, ElementsAre(referral));
    ASSERT_THAT(RequestsTo(kUploadPath), SizeIs(1));
    const auto fields = RequestsTo(kUploadPath)[0].Fields;
    EXPECT_EQ(fields.at("refferval"), referral);
    EXPECT_EQ(fields.at("userdata"), services::Crypto::ToBase64(user.GetThePackedUserData()));
}

TEST_F(FirstRunPromptsTest, TheOfferStaysAboveTheTutorial) {
    OfferNewApp(kNewApp);
    StartAndSettle();
    Game().Wait(5);
    // The list runs from the bottom up, so the offer is on top although the tutorial is open too.
    EXPECT_THAT(State().Popups, ElementsAre("UIGameIntroHelpPanel_Tutorial", "UIMigrationReferrerPanel"));
    Tap("UIMigrationReferrerPanel/NoBtn");
    EXPECT_THAT(State().Popups, ElementsAre("UIGameIntroHelpPanel_Tutorial"));
}

TEST_F(FirstRunPromptsTest, AFailedUploadOpensNothingAndGivesTheGameBack) {
    using enum LoopbackServer::Delivery;
    // A complete reply with an error status, and a good status whose body breaks off. Either must
    // count as a failed upload.
    for (const LoopbackServer::Reply& reply : {LoopbackServer::Reply{"{}", 500}, {"{\"half\":1}", 200, CutOff}}) {
        Server.Answer(kUploadPath, reply);
        StartWithOffer();
        Tap("UIMigrationReferrerPanel/YesBtn");
        AwaitOfferClosed();
        EXPECT_THAT(Game().TheDevice().OpenedUrls, IsEmpty());
        // Taking the errors empties the list, so each round counts its own, and the fixture's
        // destructor finds none left.
        EXPECT_THAT(TakeErrors(), SizeIs(1));
    }
}

TEST_F(FirstRunPromptsTest, TheOfferCannotBeClosedDuringTheUpload) {
    // With no reply the upload stays under way to the end of the test. Game().Tap presses at once,
    // where the fixture's Tap would give up on a button it can't reach.
    Server.Answer(kUploadPath, {.How = LoopbackServer::Delivery::Never});
    StartWithOffer();
    Tap("UIMigrationReferrerPanel/YesBtn");
    Game().Back();
    Game().Tap("UIMigrationReferrerPanel/NoBtn");
    EXPECT_TRUE(Has("UIMigrationReferrerPanel/LoadingRootBG"));
}

TEST_F(FirstRunPromptsTest, NoMoveIsOfferedWithoutAWebLink) {
    // An empty link means no offer and is no error; a link that doesn't lead to the web is refused
    // with one logged error.
    const std::pair<const char*, std::size_t> errorsByLink[] = {{"", 0}, {"file:///etc/passwd", 1}};
    for (const auto& [link, errors] : errorsByLink) {
        OfferNewApp(link);
        StartAtMenu();
        Game().Wait(2);
        EXPECT_THAT(State().Popups, IsEmpty());
        EXPECT_THAT(TakeErrors(), SizeIs(errors));
    }

    // Set only appends, so this counts on the later value of a key replacing the earlier one.
    Set("servers.banner", Server.RefusingAddress());
    StartAtMenu();
    Game().Wait(2);
    EXPECT_THAT(State().Popups, IsEmpty());
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

}  // namespace
}  // namespace orvalin
