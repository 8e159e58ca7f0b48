/*
 * Runs BrivaneManager's setting and BannerManager's banners against a test server, and checks the
 * requests, the cache files and the banners on offer. Answers are laid out at the server first;
 * FetchConfig and FetchHouseBanners then start a request and run the frames it needs. BootOnline
 * stands for a new run, which starts with what the cache folder holds. Pictures are cached as
 * well, and a banner gets its turn once its picture is on disk.
 */
#include "platform/web/OnlineTest.hpp"
#include "services/SettingKeys.hpp"
#include "services/banners/BannerManager.hpp"
#include "services/banners/BrivaneManager.hpp"
#include "services/web/Crypto.hpp"

namespace orvalin::services {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char kConfigPath[] = "/brivane/";
constexpr char kHousePath[] = "/api/HouseBannerGet_OV3";

class BannersTest : public OnlineTest {
protected:
    BannersTest() {
        NextSettings.Set(SettingKeys::kPromotionServer, Server.Address());
        NextSettings.Set(SettingKeys::kPromotionID, "0123456789a_0123456789b");
        UseBannerServer(Server.Address());
        Server.Answer("/a.png", {"picture"});
        BootOnline();
    }

    /// The house banners are asked for on a port of their own.
    void UseBannerServer(const std::string& address) {
        NextSettings.Set(SettingKeys::kBannerServer, "http://127.0.0.1");
        // Searching from the end passes over the colon of the scheme: an address that ends in
        // ":8080" gives "8080".
        NextSettings.Set(SettingKeys::kBannerPort, address.substr(address.rfind(':') + 1));
    }

    BrivaneManager& FetchConfig() {
        BootOnline();
        // Called for its effect: the new manager starts its fetch, and the frames let the answer
        // and the pictures arrive.
        BrivaneManager::Instance();
        Frames(10);
        return BrivaneManager::Instance();
    }

    void FetchHouseBanners() {
        Banners().RequestBannerInternal();
        Frames(10);
    }

    void OfferHouseBanner() {
        // The blanks and the line break around the addresses are deliberate: the banner must equal
        // BannerAt, which has none. Neither the null app_url nor the "N" keeps it from being
        // offered.
        Server.Answer(kHousePath, {fmt::format(R"({{"STATUS":true,"RESDATA":{{"BANNERS":[{{"app_url":null,"use_yn":"N",
            "banner_url":" {}/a.png\n","target_url":" http://game "}}]}}}})",
                                               Server.Address())});
    }

    static BannerManager& Banners() { return BannerManager::Instance(); }
    BrivaneBannerData BannerAt(const std::string& path) const { return {"http://game", Server.Address() + path}; }
    std::string Cached(const std::string& name) { return TextOf(NextEnvironment.CacheFolder + "/" + name); }
};

TEST_F(BannersTest, TheSettingComesIntoForceTrimmedAndItsPicturesAreDownloadedOnce) {
    // The list holds a null, a banner with blanks around its addresses and one without a link. The
    // middle one alone is kept, so /unlinked.png is not asked for.
    Server.Answer(kConfigPath, {fmt::format(R"({{"goldBonusPercent":25,"adshowplaycount":2,"time":5,"iosad":null,
        "androad":[null,{{"adlink":" http://game ","adimgurl":" {0}/a.png "}},{{"adimgurl":"{0}/unlinked.png"}}]}})",
                                            Server.Address())});
    // No answer has come yet, so this is the percentage that holds without a setting.
    EXPECT_EQ(BrivaneManager::Instance().GoldBonusPercent(), 20);

    const BrivaneManager& config = FetchConfig();
    // The count is one above the setting: 2 gives 3, and no setting at all gives 1.
    EXPECT_EQ(config.AdShowPlayCount(), 3);
    EXPECT_EQ(config.GoldBonusOf(10), 2);
    // A quarter of 10 is 2.5 and gives 2, a quarter of 14 is 3.5 and gives 4: halves go to the
    // even neighbour.
    EXPECT_EQ(config.GoldBonusOf(14), 4);
    EXPECT_THAT(Server.Requests(),
                ElementsAre(FieldsAre("GET", "/brivane/?cfg=0123456789a_0123456789b", "", "", testing::_),
                            FieldsAre("GET", "/a.png", "", "", testing::_)));
    EXPECT_THAT(Network.Timeouts, testing::Each(30));
    EXPECT_EQ(Cached(Crypto::Md5Sum(Server.Address() + "/a.png")), "picture");
    EXPECT_EQ(Banners().GetNextBanner(), BannerAt("/a.png"));
    EXPECT_NE(Banners().lastBanner->Texture(), nullptr);

    Server.Answer(kConfigPath, {R"({"goldBonusPercent":99,"time":5})"});
    EXPECT_EQ(FetchConfig().GoldBonusPercent(), 25) << "a record of the same time changes nothing";
    // The third request is for the setting; the picture is on disk already and is not fetched
    // again.
    EXPECT_THAT(Server.Requests(), SizeIs(3));
}

TEST_F(BannersTest, TheCachedSettingOutlastsEveryMishap) {
    // With a damaged cache and no setting at the server, the percentage is 0 and the fetch still
    // goes through.
    Outside.TheFiles.Write(NextEnvironment.CacheFolder + "/bn.bin", AsBytes("damaged"));
    EXPECT_EQ(FetchConfig().GoldBonusPercent(), 0);
    Server.Answer(kConfigPath, {R"({"goldBonusPercent":25,"adshowplaycount":2147483647,"time":5})"});
    // One above the largest int would overflow, so the count has to stop short of that and stay
    // positive.
    EXPECT_GT(FetchConfig().AdShowPlayCount(), 0);

    std::vector<Mishap> mishaps = Mishaps();
    // Its body is valid JSON without any of the known fields, so taking it for a setting would
    // lose the 25.
    mishaps.push_back({"error status with JSON", {R"({"message":"busy"})", 503}});
    for (const Mishap& mishap : mishaps) {
        NextSettings.Set(SettingKeys::kPromotionServer, Arrange(mishap, kConfigPath));
        EXPECT_EQ(FetchConfig().GoldBonusPercent(), 25) << mishap.Name;
    }
}

TEST_F(BannersTest, TheLargestBonusOfTheLargestQuantityIsTheLargestInt) {
    Server.Answer(kConfigPath, {R"({"goldBonusPercent":2147483647,"time":5})"});
    const BrivaneManager& config = FetchConfig();
    // The percentage is capped at a million, ten thousand times the quantity: 1,000 gives
    // 10,000,000. For the largest int the product no longer fits and is held at the largest int.
    EXPECT_EQ(config.GoldBonusPercent(), 1'000'000);
    EXPECT_EQ(config.GoldBonusOf(1'000), 10'000'000);
    EXPECT_EQ(config.GoldBonusOf(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
}

TEST_F(BannersTest, HouseBannersComeFromTheCacheAtOnceAndFromTheServerLater) {
    OfferHouseBanner();
    FetchHouseBanners();
    EXPECT_THAT(Server.Requests().at(0), FieldsAre("POST", kHousePath, "application/json", R"({
    "market_div": "AOS",
    "bundle_id": "net.tandril.orvalin",
    "nation": "US"
})",
                                                   IsEmpty()));
    EXPECT_THAT(Banners().internalBanner, ElementsAre(BannerAt("/a.png")));
    EXPECT_TRUE(BannerAt("/a.png").HasTextureOnDisk());

    BootOnline();
    // A null list is a proper answer that means no banners. The cached one still shows at once,
    // and two frames later both the list and its cache file are empty.
    Server.Answer(kHousePath, {R"({"RESDATA":{"BANNERS":null}})"});
    Banners().RequestBannerInternal();
    EXPECT_THAT(Banners().internalBanner, SizeIs(1));
    Frames(2);
    EXPECT_THAT(Banners().internalBanner, IsEmpty());
    EXPECT_EQ(Cached("tdorvbn.bin"), "");
}

TEST_F(BannersTest, AMishapClearsTheHouseBannersButNotTheirCache) {
    OfferHouseBanner();
    FetchHouseBanners();
    // Unlike an empty answer, a mishap clears the list for this run and leaves the cache file for
    // the next.
    for (const Mishap& mishap : Mishaps()) {
        UseBannerServer(Arrange(mishap, kHousePath));
        BootOnline();
        FetchHouseBanners();
        EXPECT_THAT(Banners().internalBanner, IsEmpty()) << mishap.Name;
        EXPECT_NE(Cached("tdorvbn.bin"), "") << mishap.Name;
    }
}

TEST_F(BannersTest, ThreeCountriesGetNoHouseBanners) {
    for (const char* country : {"KR", "JP", "AA"}) {
        // Planted for each country, so that its loss shows that old banners are dropped too,
        // without a request to the server.
        Outside.TheFiles.Write(NextEnvironment.CacheFolder + "/tdorvbn.bin", AsBytes("{}"));
        Host.Country = country;
        FetchHouseBanners();
        EXPECT_EQ(Cached("tdorvbn.bin"), "") << country;
    }
    EXPECT_THAT(Server.Requests(), IsEmpty());
}

TEST_F(BannersTest, APictureThatIsNotWholeLeavesNoFileAndHoldsUpNoOther) {
    Server.Answer("/cut.png", {.Body = "picture", .How = Delivery::CutOff});
    Server.Answer("/undecodable.png", {""});
    // 5 << 20 is 5,242,880 bytes, more than a picture may have.
    Server.Answer("/huge.png", {std::string(5 << 20, 'x')});
    Server.Answer("/error.png", {"page", 500});
    const std::vector<BrivaneBannerData> banners{BannerAt("/cut.png"),
                                                 BannerAt("/undecodable.png"),
                                                 BannerAt("/huge.png"),
                                                 BannerAt("/error.png"),
                                                 {"http://game", "file://" ORVALIN_ASSETS "/texts/reminders.toml"},
                                                 BannerAt("/a.png")};
    Banners().SetBannerData(banners);
    // Ten stalled frames bring a single request: downloads go one after another, so the rest wait
    // for the first.
    Network.IsStalled = true;
    Frames(10);
    EXPECT_THAT(Network.Timeouts, SizeIs(1));
    Network.IsStalled = false;
    Frames(20);
    for (const BrivaneBannerData& banner : banners) {
        // The last banner alone ends up with a file, which also shows that the five before it did
        // not stop the queue.
        EXPECT_EQ(banner.HasTextureOnDisk(), banner == banners.back()) << banner.adimgurl;
    }
    EXPECT_EQ(banners.front().Texture(), nullptr);
}

TEST_F(BannersTest, BannersWithAPictureTakeTurns) {
    const BrivaneBannerData a = BannerAt("/a"), b = BannerAt("/b"), c = BannerAt("/c");
    Banners().SetBannerData({a, b, c});
    // With a picture for c alone, c comes twice in a row. Once a has one, the turn goes from c
    // round to a, then past b to c again.
    Outside.TheFiles.Write(c.PicturePath(), AsBytes("picture"));
    EXPECT_EQ(Banners().GetNextBanner(), c);
    EXPECT_EQ(Banners().GetNextBanner(), c);
    Outside.TheFiles.Write(a.PicturePath(), AsBytes("picture"));
    EXPECT_EQ(Banners().GetNextBanner(), a);
    EXPECT_EQ(Banners().GetNextBanner(), c);

    // An empty list leaves lastBanner as it was, whereas a list in which no banner has a picture
    // clears it.
    Banners().SetBannerData({});
    EXPECT_EQ(Banners().GetNextBanner(), std::nullopt);
    EXPECT_EQ(Banners().lastBanner, c);
    Banners().SetBannerData({b});
    EXPECT_EQ(Banners().GetNextBanner(), std::nullopt);
    EXPECT_EQ(Banners().lastBanner, std::nullopt);
}

TEST_F(BannersTest, WithoutAddressesNothingIsAskedFor) {
    // Drops the addresses set in the constructor, so neither fetch may get as far as the network.
    NextSettings = {};
    EXPECT_EQ(FetchConfig().AdShowPlayCount(), 1);
    FetchHouseBanners();
    EXPECT_THAT(Network.Timeouts, IsEmpty());
}

}  // namespace
}  // namespace orvalin::services
