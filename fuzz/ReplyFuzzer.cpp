// Links: orvalin_screens orvalin_harness
// The input is both cache files and the reply of every server, and goes through the code that really asks for them.

#include "IdleHost.hpp"
#include "MutateJson.hpp"
#include "Sandbox.hpp"
#include "data/editor/EditorStage.hpp"
#include "data/save/UserData.hpp"
#include "data/tables/DataManager.hpp"
#include "screens/firstrun/UserPrivacyTitle.hpp"
#include "services/SettingKeys.hpp"
#include "services/banners/BannerManager.hpp"
#include "services/banners/BrivaneManager.hpp"
#include "services/server/AccountManager.hpp"
#include "services/server/Migration.hpp"
#include "services/server/NetworkHelper.hpp"

namespace orvalin::fuzz {
namespace {

using namespace services;

// A sandbox frame lasts one second, so the requests get eight seconds of its clock to be answered.
constexpr int kFramesToAnswer = 8;
constexpr int kLargestGoldPack = 32'500;

// Gives each server an address, as the code under test may ask nothing of one that has none. The
// address itself doesn't matter: the sandbox's web answers in place of a network.
Settings EveryServer() {
    Settings settings;
    for (const char* key : {SettingKeys::kGameServer, SettingKeys::kBannerServer, SettingKeys::kPromotionServer,
                            SettingKeys::kConsentServer, "servers.editor"}) {
        settings.Set(key, "http://server");
    }
    return settings;
}

/// What it throws is logged.
void ReadEditorStage(const data::ResponseData* reply) {
    // The reply may be null, or hold no editor data. Neither is a finding.
    if (!reply || !reply->TheEditorDataProtocol) return;
    const data::StageMapData map =
        data::EditorStage::ToMap(*reply->TheEditorDataProtocol, data::DataManager::Instance().RawBlockDataCollection);
    // Require aborts instead of throwing, so a negative index ends the run and isn't merely logged
    // like an exception.
    Require(data::EditorStage::IndexOf(map.StageID) >= 0, "the editor named a stage before the first");
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max, unsigned seed) {
    return MutateJson(data, size, max, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView input(data, size);
    // Declared before the sandbox and so destroyed after it, because the routine that fills it in
    // runs inside the sandbox.
    std::string link;
    Sandbox sandbox;
    // The cache files must be written before the start, so that whatever reads them finds the
    // input there.
    sandbox.Put("cache/bn.bin", input);
    sandbox.Put("cache/tdorvbn.bin", input);
    // Every request succeeds with the input as its body, whatever its address. The status is fixed
    // at 200, so failed requests are not covered here.
    sandbox.TheWeb.Answer = [&](const WebRequest&) { return WebReply{.Status = 200, .Body{AsText(input)}}; };
    sandbox.Start(EveryServer());
    IdleHost::Start();

    BrivaneManager& promotion = BrivaneManager::Instance();
    BannerManager& banners = BannerManager::Instance();
    banners.RequestBannerInternal();
    // Reports a level with empty values. This is the report that must have left the queue by the
    // end.
    AccountManager::Instance().LevelSet({}, {});
    NetworkHelper& host = NetworkHelper::Instance();
    host.StartRoutine(Migration::FindReferrer(link));
    host.StartRoutine(data::DataManager::etorRequest("/load", {}, ReadEditorStage));
    // Without its panel, which would take longer to build than all the rest.
    SceneObject::Create("Consent").Add<screens::UserPrivacyTitle>();
    sandbox.Frames(kFramesToAnswer);

    // The results of these calls are dropped: they need only get through whatever promotion data
    // the replies left behind.
    promotion.GoldBonusOf(kLargestGoldPack);
    promotion.UpdateNextAdShowCount();
    if (const auto banner = banners.GetNextBanner()) banner->Texture();
    // An empty link is fine, since the reply need not name a new app.
    Require(link.empty() || Device::IsWebAddress(link), "the link to the new app is no web address");
    // Every request was answered with 200, so a report still waiting after the eight frames was
    // answered but not taken off the queue.
    Require(data::UserData::Instance().ThePackedLocalOnlyData.TheWebAPIRequestQueue.TheQueue.empty(),
            "an answered report is still queued");
    return 0;
}

}  // namespace orvalin::fuzz
