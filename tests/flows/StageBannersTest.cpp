/*
 * Checks which banner the stage list shows, where it sits and where a tap leads, with pictures
 * downloaded from a loopback server. `Serve` publishes a picture and returns the banner that
 * points to it; `Promote` or `OfferHouseBanner` then names it in a service's answer. Both must
 * come before the start that is meant to ask for them. Entering a stage and returning makes the
 * menu choose and place its banner anew.
 */
#include "data/codec/Json.hpp"
#include "engine/headless/VirtualDevice.hpp"
#include "engine/io/DiskFiles.hpp"
#include "flows/FlowTest.hpp"
#include "loopback/LoopbackServer.hpp"
#include "platform/sdl/PictureFile.hpp"
#include "services/banners/BannerInternal.hpp"
#include "services/banners/BrivaneBannerData.hpp"
#include "services/banners/BrivaneConfig.hpp"

namespace orvalin {
namespace {

using services::BrivaneBannerData;
using testing::Contains;
using testing::ElementsAre;

constexpr char kBanner[] = "UIMainMenuPanel/BannerBtn";

/// The banners of the stage list, with real pictures from a real server.
class StageBannersTest : public FlowTest {
protected:
    StageBannersTest() { NextRendering = drive::Rendering::Real; }

    /// Serves a chequered picture, and returns a banner that leads to "https://example.org/<name>".
    BrivaneBannerData Serve(const std::string& name, int width = 640, int height = 128) {
        constexpr int kSquare = 32;
        // Pixels run row by row: the remainder by the width gives the column, the quotient the
        // row. In a picture 640 wide, pixel 40 lies in the second square of the first row, so 1 +
        // 0 is odd and its green is 160.
        Bitmap picture{width, height, {}};
        for (int pixel = 0; pixel < width * height; ++pixel) {
            const std::uint8_t green = (pixel % width / kSquare + pixel / width / kSquare) % 2 == 0 ? 80 : 160;
            picture.Pixels.insert(picture.Pixels.end(), {40, green, 220, 255});
        }
        platform::SavePng(picture, Folder / name);
        Server.Answer('/' + name, {std::string(AsText(DiskFiles().Read(Folder / name, kAnySize).value()))});
        return {.adlink = "https://example.org/" + name, .adimgurl = Server.Address() + '/' + name};
    }

    void Promote(const std::vector<BrivaneBannerData>& banners) {
        Set("servers.promotion", Server.Address());
        Server.Answer("/brivane/", {data::Json::Encode(services::BrivaneConfig{.androad = banners, .time = 1})});
    }

    // The house service is asked by address and port separately. Its second request gets an empty
    // object, which is enough for the banner to show.
    void OfferHouseBanner(const BrivaneBannerData& banner) {
        Set("servers.banner", Server.Address());
        Set("servers.banner_port", std::to_string(Server.Port()));
        const services::BannerInternalBanner entry{.banner_url = banner.adimgurl, .target_url = banner.adlink};
        Server.Answer("/api/HouseBannerGet_OV3", {data::Json::Encode(services::BannerInternalResponse{{{entry}}})});
        Server.Answer("/api/ReferurlGet", {"{}"});
    }

    /// Plays a stage for a moment, and comes back.
    void ReenterMenu(int stage) {
        EnterStage(stage);
        Game().Back();
        Tap("UIGamePausePopupPanel/GotoMainBtn");
        Tap("UIGameTemplatePopupPanel/YesBtn");
        Game().Wait(1);
    }

    // Returns the latest address opened. The device keeps the earlier ones, so this can be called
    // again after another visit.
    std::string TappedLink() {
        Tap(kBanner);
        return Game().TheDevice().OpenedUrls.back();
    }

    LoopbackServer Server;
};

TEST_F(StageBannersTest, PromotedGamesTakeTurnsBelowTheLastStagePlayed) {
    Promote({Serve("one"), Serve("two")});
    StartAtMenu(12);
    ReenterMenu(13);
    Screenshot("banner-promotion");
    std::vector<std::string> links{TappedLink()};
    ReenterMenu(13);
    links.push_back(TappedLink());
    // Which game comes first is left open; two visits must show both.
    EXPECT_THAT(links, testing::UnorderedElementsAre("https://example.org/one", "https://example.org/two"));
    EXPECT_THAT(Events(), Contains("stage_banner").Times(2));

    // The banner moves with the stage just played, so after stage 7 it has a smaller height than
    // after stage 13.
    const float belowThirdRow = Game().CenterOf(kBanner).y;
    ReenterMenu(7);
    EXPECT_LT(Game().CenterOf(kBanner).y, belowThirdRow);
}

TEST_F(StageBannersTest, AHouseBannerShowsOnceItsPictureHasArrivedAndGoesBeforeAPromotedGame) {
    OfferHouseBanner(Serve("house"));
    StartAtMenu(12);
    // Gives the picture time to arrive; the banner is then looked for when the menu is next
    // entered.
    Game().Wait(1);
    ReenterMenu(13);
    Screenshot("banner-house");
    EXPECT_EQ(TappedLink(), "https://example.org/house");

    // The house banner is still on offer, so the menu now has both to choose from.
    Promote({Serve("other")});
    StartAtMenu(12);
    ReenterMenu(13);
    Screenshot("banner-both");
    EXPECT_EQ(TappedLink(), "https://example.org/house");
}

TEST_F(StageBannersTest, APictureWithTooLongASideIsNeitherKeptNorShown) {
    constexpr int kLimit = BrivaneBannerData::kMaxPictureSide;
    // One side each is a single pixel over the limit while the other is small, so width and height
    // are tested apart. The third is exactly at the limit and must be kept.
    const std::vector banners{Serve("wide", kLimit + 1, 8), Serve("tall", 8, kLimit + 1), Serve("fits", kLimit, 400)};
    Promote(banners);
    StartAtMenu(12);
    const auto isKept = [&](int index) { return banners[index].HasTextureOnDisk(); };
    EXPECT_THAT((std::array{isKept(0), isKept(1), isKept(2)}), ElementsAre(false, false, true));
    // After the restart just one picture is on disk, so the link does not depend on whose turn it
    // is.
    Restart();
    EXPECT_EQ(TappedLink(), "https://example.org/fits");
}

}  // namespace
}  // namespace orvalin
