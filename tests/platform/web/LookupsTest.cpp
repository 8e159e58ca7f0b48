/*
 * Plays each lookup as a routine against a loopback server and checks both the request that
 * arrived and what the caller got. The server settings are pointed at one address and the game is
 * booted again. A helper then starts the routine and runs two frames, enough for a request that
 * ends in the frame after it was sent. The same helpers then go through the list of mishaps and
 * through a game that has no addresses.
 */
#include "data/editor/EditorProtocol.hpp"
#include "data/tables/DataManager.hpp"
#include "platform/web/OnlineTest.hpp"
#include "services/SettingKeys.hpp"
#include "services/ads/Consent.hpp"
#include "services/server/Migration.hpp"
#include "services/web/Crypto.hpp"
#include "services/web/Requests.hpp"

namespace orvalin::services {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char kForm[] = "application/x-www-form-urlencoded";
constexpr char kReferralPath[] = "/api/ReferurlGet";
constexpr char kUploadPath[] = "/api/ReferUser_set";
constexpr char kConsentPath[] = "/getconfig/pubvendors";
// The caller passes only "/load/x", and the request itself puts the rest in front.
constexpr char kEditorPath[] = "/ed1/ov3/load/x";

/// The single exchanges: the referral, its upload, the consent lookup and the stage editor.
class LookupsTest : public OnlineTest {
protected:
    LookupsTest() { Use(Server.Address()); }

    // Boots again on each call, since the settings are taken up at a boot. An empty address stands
    // for a server that is not configured.
    void Use(const std::string& address) {
        for (const char* key : {SettingKeys::kBannerServer, SettingKeys::kConsentServer, "servers.editor"}) {
            NextSettings.Set(key, address);
        }
        BootOnline();
    }

    // The routine writes through a reference to a local string, so it has to be done within the
    // two frames.
    std::string TextFrom(Routine (*lookup)(std::string&)) {
        std::string text;
        Play(lookup(text));
        Frames(2);
        return text;
    }

    /// Tells whether the routine that awaits the upload goes on.
    bool Upload() {
        bool hasEnded = false;
        // The flag is passed as a parameter, not captured. A coroutine keeps its parameters, but
        // the captures would die with the temporary lambda at the end of this statement.
        Play([](bool& ended) -> Routine {
            co_await Migration::UploadAndOpen("https://store/app?id=2");
            ended = true;
        }(hasEnded));
        Frames(2);
        return hasEnded;
    }

    std::optional<data::ResponseData> AskEditor() {
        std::optional<data::ResponseData> received;
        // Counts the calls, because the callback has to come exactly once, on failure too, where
        // it gets null.
        int calls = 0;
        Play(data::DataManager::etorRequest("/load/x", {}, [&](const data::ResponseData* reply) {
            if (reply) received = *reply;
            ++calls;
        }));
        Frames(2);
        EXPECT_EQ(calls, 1);
        return received;
    }
};

TEST_F(LookupsTest, TheReferralIsTheFirstRecordsLinkIfItIsAWebAddress) {
    // Only the first record counts: an empty link there is not made up for by a good one in the
    // second. A false STATUS does not matter.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"STATUS":false,"RESDATA":{"REFFERURL":[{"seq":1,"targeturl":"https://new"}]}})", "https://new"},
        {R"({"RESDATA":{"REFFERURL":[{"targeturl":""},{"targeturl":"https://new"}]}})", ""},
        {R"({"RESDATA":{"REFFERURL":[null]}})", ""},
        {R"({"RESDATA":null})", ""},
        {"", ""},
        {R"({"RESDATA":{"REFFERURL":[{"targeturl":"file:///bin/sh"}]}})", ""}};
    for (const auto& [reply, link] : cases) {
        Server.Answer(kReferralPath, {reply});
        EXPECT_EQ(TextFrom(Migration::FindReferrer), link) << reply;
    }
    // The file address alone is logged as an error. Empty and null answers pass for having no
    // referral.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("not an http")));
    EXPECT_THAT(Server.Requests().at(0),
                FieldsAre("POST", kReferralPath, kForm, "os=AOS&bundle_id=net.tandril.orvalin&nation=US", _));
}

TEST_F(LookupsTest, TheUploadCarriesTheSaveAndThenOpensTheLink) {
    // The content of this answer is not looked at; that it arrives with a good status is enough.
    Server.Answer(kUploadPath, {"whatever"});
    User().Personal().SetMUID("player");
    const std::string save = Crypto::ToBase64(User().GetThePackedUserData());
    EXPECT_TRUE(Upload());

    // The link is escaped twice. The "=" in "tdid=player" becomes "%3D" inside the link, and the
    // form then turns that "%" into "%25", which gives "%253D".
    const std::string body =
        "os=AOS&bundle_id=net.tandril.orvalin&refferval=https%3A%2F%2Fstore%2Fapp%3Fid%3D2%26referrer%3Dtdid%253Dplayer"
        "&useruid=player&userdata=" +
        UrlEncode(save) + "&nation=US";
    // The last field is the form as the server decoded it, which shows that the save comes through
    // the escaping unchanged.
    EXPECT_THAT(Server.Requests(), ElementsAre(FieldsAre("POST", kUploadPath, kForm, body,
                                                         testing::Contains(testing::Pair("userdata", save)))));
    EXPECT_THAT(Outside.TheDevice.OpenedUrls, ElementsAre("https://store/app?id=2&referrer=tdid%3Dplayer"));
}

TEST_F(LookupsTest, TheEditorGetsAnIndentedRecordAndAnswersWithOne) {
    Server.Answer(kEditorPath, {R"({"TheEditorDataProtocol":{"TheStageInfoData":{"DataID":"stage0012"}}})"});
    EXPECT_EQ(AskEditor().value().TheEditorDataProtocol.value().TheStageInfoData.DataID, "stage0012");
    // Compared as text, so the indentation by four and the order of the keys count. The request is
    // the bare record, while the answer comes wrapped in an outer object.
    EXPECT_THAT(Server.Requests(), ElementsAre(FieldsAre("POST", kEditorPath, "Application/json", R"({
    "ColorGroupID": "BKCS001",
    "ColorGroupIndex": 0,
    "TheStageInfoData": {
        "DataID": "",
        "TheGridItemDataCollection": {
            "TheGridItemDatas": []
        }
    }
})",
                                                         _)));
}

TEST_F(LookupsTest, EveryMishapEndsEachOfThem) {
    for (const Mishap& mishap : Mishaps()) {
        SCOPED_TRACE(mishap.Name);
        for (const char* path : {kReferralPath, kUploadPath, kConsentPath, kEditorPath}) Use(Arrange(mishap, path));
        // Garbage and deep JSON are no failures in this sense: they arrive whole with status 200,
        // and only a reader of the body can object to them.
        const bool isFailure = mishap.IsTransportFailure || mishap.Reply.Status != 200;

        EXPECT_EQ(TextFrom(Migration::FindReferrer), "");
        // Unreadable JSON is logged just as a failed request is, so there is one error in every
        // case.
        EXPECT_THAT(TakeErrors(), SizeIs(1));

        Outside.TheDevice.OpenedUrls.clear();
        EXPECT_TRUE(Upload());
        EXPECT_THAT(TakeErrors(), SizeIs(isFailure ? 1 : 0));
        // The link opens only after an upload that succeeded, although the routine goes on either
        // way.
        EXPECT_THAT(Outside.TheDevice.OpenedUrls, SizeIs(isFailure ? 0 : 1));

        // Compared inside a plain truth check, so a mismatch does not print the 400,000 brackets
        // of the deep JSON.
        EXPECT_TRUE(TextFrom(Consent::DownloadApplicability) == (isFailure ? "" : mishap.Reply.Body));

        const auto editorReply = AskEditor();
        // A failed request gives the editor no reply at all, an unreadable body gives one with its
        // error set.
        EXPECT_TRUE(isFailure ? !editorReply : editorReply && editorReply->error);
    }
    // The time-outs are noted before the impatient network shortens them, so the silent server
    // shows 30 too.
    EXPECT_THAT(Network.Timeouts, testing::Each(30));
}

TEST_F(LookupsTest, WithoutAddressesNothingIsAskedFor) {
    Use("");
    EXPECT_EQ(TextFrom(Migration::FindReferrer), "");
    EXPECT_EQ(TextFrom(Consent::DownloadApplicability), "");
    EXPECT_FALSE(AskEditor());
    EXPECT_THAT(Network.Timeouts, IsEmpty());
}

}  // namespace
}  // namespace orvalin::services
