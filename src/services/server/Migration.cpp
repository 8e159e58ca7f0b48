/*
 * Handles the two server calls behind the move to a newer app. FindReferrer fetches the link for
 * this market, app and country; UploadAndOpen adds the player's ID to a link, uploads the save
 * under that same text and then opens it. The text sent as "refferval" and the address opened must
 * stay identical, since both carry the referral.
 */
#include "services/server/Migration.hpp"

#include "data/codec/Json.hpp"
#include "data/save/UserData.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/Device.hpp"
#include "engine/io/Environment.hpp"
#include "engine/io/Settings.hpp"
#include "services/Market.hpp"
#include "services/ServiceHost.hpp"
#include "services/SettingKeys.hpp"
#include "services/server/MigrationReferrerResponse.hpp"
#include "services/web/Crypto.hpp"
#include "services/web/Requests.hpp"

namespace orvalin::services::Migration {
namespace {

WebRequest LinkRequest(const std::string& server) {
    return FormPost(server + "/api/ReferurlGet", {{"os", kMarketDivision},
                                                  {"bundle_id", Environment::Instance().AppIdentifier},
                                                  {"nation", ServiceHost::Instance().GetCountryCode()}});
}

WebRequest UploadRequest(const std::string& referral) {
    const data::UserData& user = data::UserData::Instance();
    // FormPost percent-encodes each value, so the "%3D" inside the referral travels as "%253D" and
    // arrives unchanged. The "+" and "/" of the Base64 text are protected in the same way.
    return FormPost(ServerAddress(SettingKeys::kBannerServer) + "/api/ReferUser_set",
                    {{"os", kMarketDivision},
                     {"bundle_id", Environment::Instance().AppIdentifier},
                     {"refferval", referral},
                     {"useruid", user.Personal().MUID()},
                     {"userdata", Crypto::ToBase64(user.GetThePackedUserData())},
                     {"nation", ServiceHost::Instance().GetCountryCode()}});
}

}  // namespace

Routine FindReferrer(std::string& link) {
    const std::string server = ServerAddress(SettingKeys::kBannerServer);
    // Without a configured server no request is made and `link` keeps its value.
    if (server.empty()) co_return;

    const WebRequest request = LinkRequest(server);
    std::string text;
    // A failed request throws here, so an empty text below means a reply without a body.
    co_await GetTextAsync(request, text);
    if (text.empty()) co_return;

    const auto reply = data::Json::Decode<MigrationReferrerResponse<MigrationReferrerResponseReferrerData>>(text);
    const auto& links = reply.RESDATA.REFFERURL;
    // Only the first entry counts, even if the server lists several.
    if (links.empty() || links.front().targeturl.empty()) co_return;
    // The link is meant to be opened on the device, so other kinds of address are refused here.
    if (Device::IsWebAddress(links.front().targeturl)) {
        link = links.front().targeturl;
    } else {
        Log::Error("The link to the new app is not an http or https address");
    }
}

Routine UploadAndOpen(std::string link) {
    // "%3D" is an encoded "=", so for the MUID 42 the parameter `referrer` has the value
    // "tdid=42". The leading "&" needs a link that already has a query.
    const std::string referral = link + "&referrer=tdid%3D" + data::UserData::Instance().Personal().MUID();
    const WebRequest request = UploadRequest(referral);
    WebReply reply;
    // Fetch leaves a failure in the reply, where GetTextAsync would throw and end the awaiting
    // routine too.
    co_await Fetch(request, reply);
    if (reply.IsFailure()) {
        Log::Error("{}", reply.ErrorText());
    } else {
        // Opened after the upload has succeeded, so the save is on its way to the new app before
        // the player leaves.
        Device::Instance().OpenUrl(referral);
    }
}

}  // namespace orvalin::services::Migration
