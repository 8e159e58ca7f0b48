/*
 * Buys from the shop through the local store and compares what the player gained with the data
 * tables. `Goods` holds gold first and item counts after it; the tests add up the expected goods
 * and compare them with the total gained since the start. Purchases can be completed, cancelled or
 * deferred to a later launch, and a promotion file can raise the gold. Settings and files that a
 * launch reads are written before the relaunch that should see them.
 */
#include <algorithm>

#include "board/game/GameManager.hpp"
#include "data/codec/PackedEncoding.hpp"
#include "data/tables/MarketData.hpp"
#include "data/tables/TableNames.hpp"
#include "drive/ObjectPath.hpp"
#include "engine/io/DiskFiles.hpp"
#include "flows/PurchaseTest.hpp"
#include "framework/text/NumberText.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/hud/UIGameMainPanel.hpp"
#include "screens/shop/RewardItem.hpp"
#include "services/banners/BannerCache.hpp"

namespace orvalin {
namespace {

class ShopTest : public PurchaseTest {
protected:
    /// As if the promotion service had sent it, from the next start on.
    static void SetGoldBonus(int percent) {
        // The doubled braces are literal ones in a format string: 20 percent gives
        // {"goldBonusPercent":20,"time":1}.
        services::BannerCache::Write(services::BannerCache::PathOf("bn.bin"),
                                     fmt::format(R"({{"goldBonusPercent":{},"time":1}})", percent));
    }

    // Builds the path of a control in one ball's cell: BAL003 with BuyBtn gives
    // "UIBallShopCellViewItemPanel_BAL003/BuyBtn".
    static std::string Ball(std::string_view id, std::string_view control) {
        return fmt::format("UIBallShopCellViewItemPanel_{}/{}", id, control);
    }
};

TEST_F(ShopTest, EveryProductGivesWhatItShowsAndNothingWhenCancelled) {
    constexpr struct {
        const char* Tab;
        const char* Button;
        const char* Product;
    } kProducts[] = {
        {"GoldTab", "GoldPack1/BuyBtn", "SHOP02"},   {"GoldTab", "GoldPack2/BuyBtn", "SHOP03"},
        {"GoldTab", "GoldPack3/BuyBtn", "SHOP04"},   {"GoldTab", "GoldPack4/BuyBtn", "SHOP05"},
        {"PackageTab", "Package1/BuyBtn", "SHOP06"}, {"PackageTab", "Package2/BuyBtn", "SHOP07"},
        {"PackageTab", "Package3/BuyBtn", "SHOP08"},
    };
    Tap("UIMainMenuPanel/ShopBtn");
    // The running total. A cancelled purchase must leave it as it was, and a completed one adds
    // exactly that product.
    Goods goods{};
    for (const auto& product : kProducts) {
        SCOPED_TRACE(product.Button);
        Tap(fmt::format("{}/TheToggle", product.Tab));
        Tap(product.Button);
        AwaitPopup("LocalStore");
        Game().Wait(0.5);
        const Goods inside = GoodsIn(product.Product);
        Screenshot(fmt::format("store-{}", inside[0]));
        // Looks past the gold in the first place: any count above zero changes the store's
        // description to "gold and items".
        const bool hasItems =
            std::any_of(inside.begin() + 1, inside.end(), [](std::int64_t count) { return count > 0; });
        const std::string_view contents = hasItems ? "{} gold and items" : "{} gold";
        // The format is chosen while running, so it needs `fmt::runtime`; fmt checks plain
        // literals at compile time.
        EXPECT_TRUE(Shows(fmt::format(fmt::runtime(contents), framework::NumberText(inside[0]))));
        Tap("LocalStore/CancelBtn");
        Ready();
        EXPECT_EQ(Gained(), goods);
        EXPECT_TRUE(Shows(framework::NumberText(inside[0])));
        Purchase(product.Button);
        // Raises the total inside the check, so the next product is measured against it.
        EXPECT_EQ(Gained(), goods = Together({goods, GoodsIn(product.Product)}));
    }
    // The counter may trail behind the balance, so it is given time to catch up.
    Await(
        "the counter", [&] { return Shows(framework::NumberText(User().Gold())); }, 5);

    // Another launch must neither offer a delivery nor pay again for purchases already handed
    // over.
    Start();
    Ready();
    EXPECT_EQ(TopPopup(), "");
    EXPECT_EQ(Gained(), goods);
}

TEST_F(ShopTest, TheGainOfAPurchaseShowsClearOfTheShopInTheMenuAndInAGame) {
    // Bounds the watch below: a gain that never leaves ends in a failed check instead of an
    // endless loop.
    constexpr int kMostFrames = 200;
    const auto buyAndWatchTheGain = [&](std::string_view where) {
        SCOPED_TRACE(where);
        Purchase("GoldPack1/BuyBtn");
        Await("the gain", [] { return Has("Canvas_Rewards/QuantityText"); });
        Screenshot(fmt::format("gain-{}", where));
        // Heights grow upwards here, so the text is clear of the shop while its lower edge stays
        // above the shop's upper edge. This is checked on each frame, as the text may move.
        const float shopTop = drive::FindActive("UIShopPopupPanel/Body")->WorldRect().Max.y;
        for (int frame = 0; frame < kMostFrames && Has("Canvas_Rewards/QuantityText"); ++frame) {
            EXPECT_GT(drive::FindActive("Canvas_Rewards/QuantityText")->WorldRect().Min.y, shopTop);
            Game().Frames(1);
        }
        EXPECT_FALSE(Has("Canvas_Rewards/QuantityText"));
    };
    Tap("UIMainMenuPanel/ShopBtn");
    buyAndWatchTheGain("menu");
    // The shop has to close before a game can be entered from the menu.
    Game().Back();
    StartEndlessGame();
    Tap("UIGameMainPanel/GoldBtn");
    buyAndWatchTheGain("game");
}

TEST_F(ShopTest, ThePromotionAddsToGoldPacksOnlyAtTheRateOfTheDayOfDelivery) {
    Tap("UIMainMenuPanel/ShopBtn");
    EXPECT_FALSE(Has("GoldPack1/BoosterText"));
    // Ordered without a promotion and delivered during one, so it pays the plain amount. Having a
    // promotion on the day of delivery is not enough.
    Defer("GoldPack1/BuyBtn");
    AwaitDeferred();

    SetGoldBonus(20);
    Relaunch();
    Collect();
    const Goods small = GoodsIn("SHOP02");
    EXPECT_EQ(Gained(), small) << "it was bought without a promotion";

    Tap("UIMainMenuPanel/ShopBtn");
    Purchase("GoldPack2/BuyBtn");
    const std::int64_t medium = GoodsIn("SHOP03")[0];
    EXPECT_TRUE(Shows(fmt::format("+{}", framework::NumberText(BonusOf(medium, 20)))));
    Tap("PackageTab/TheToggle");
    Purchase("Package1/BuyBtn");
    // Sums the plain small pack, the medium pack with its 20 percent and the package without a
    // bonus.
    const Goods before = Together({small, GoodsOf(medium + BonusOf(medium, 20)), GoodsIn("SHOP06")});
    EXPECT_EQ(Gained(), before) << "a pack has no bonus";
    Tap("GoldTab/TheToggle");
    Defer("GoldPack1/BuyBtn");
    AwaitDeferred();

    // This pack was ordered at 20 percent and is delivered at 50. It pays 50, so the order decides
    // whether there is a bonus and the delivery decides how much.
    SetGoldBonus(50);
    Relaunch();
    const std::int64_t boosted = small[0] + BonusOf(small[0], 50);
    EXPECT_TRUE(Shows(framework::NumberText(boosted)));
    Collect();
    EXPECT_EQ(Gained(), Together({before, GoodsOf(boosted)}));
}

TEST_F(ShopTest, TheLargestGoldPackWithItsBonusPaysTheLargestInt) {
    // A pack of 2,147,483,647 with 20 percent on top would come to about 2.58 billion, more than
    // an int holds. The payment must stop at the limit instead of wrapping to a negative number.
    constexpr int kMost = std::numeric_limits<int>::max();
    const std::string table = fmt::format("{}/{}", ORVALIN_RESOURCES, data::TableNames::kMarket);
    auto market =
        data::PackedEncoding::Decode<data::MarketDataCollection>(DiskFiles().Read(table, kAnySize).value()).value();
    // The product is looked up in both lists, so both are changed. Looping over pointers edits the
    // lists themselves; a braced list of the vectors would hold copies.
    for (auto* rows : {&market.DataArray, &market.GoldTypeArray}) {
        for (data::MarketData& row : *rows) {
            if (row.ID == "SHOP02") row.RewardQuantity = kMost;
        }
    }
    // The changed table goes into the test's own folder, which the relaunched game reads, and the
    // shared resources stay as they are.
    std::filesystem::create_directories(Folder / "resources/Tables");
    DiskFiles().Write(Folder / "resources" / data::TableNames::kMarket, data::PackedEncoding::Encode(market));

    SetGoldBonus(20);
    Relaunch();
    Tap("UIMainMenuPanel/ShopBtn");
    Purchase("GoldPack1/BuyBtn");
    EXPECT_EQ(Gained(), GoodsOf(kMost));
}

TEST_F(ShopTest, AVideoPaysOnceItHasBeenWatched) {
    Tap("UIMainMenuPanel/ShopBtn");
    Tap("FreeGold/BuyBtn");
    // The video has been running for a while but is not closed yet, so nothing may be paid. The
    // gold comes with closing it.
    Game().Wait(5);
    EXPECT_EQ(Gained(), GoodsOf(0));
    Tap("LocalAd/CloseBtn");
    AwaitPopup("UIShopPopupPanel");
    EXPECT_EQ(Gained(), GoodsIn("SHOP01"));
}

TEST_F(ShopTest, WithoutTheStoreOrAVideoNothingStarts) {
    // Both faults must be set before the relaunch, because the game connects to the store and
    // loads ads as it starts.
    Set("local.faults", "store_connect,ad_load");
    Relaunch();
    Tap("UIMainMenuPanel/ShopBtn");
    Ready();
    // With no store to ask, the prices come from the table.
    EXPECT_TRUE(Shows(fmt::format("${}", Product("SHOP02").CostQuantity)));
    EXPECT_FALSE(drive::FindActive("FreeGold/BuyBtn")->Get<Button>()->Interactable);
    Tap("GoldPack1/BuyBtn");
    Tap("PackageTab/TheToggle");
    Tap("Package1/BuyBtn");
    EXPECT_TRUE(Shows(fmt::format("{}", Product("SHOP06").CostQuantity)));
    // Tapping a price must leave the shop open and usable, neither starting a payment nor waiting
    // for one.
    EXPECT_EQ(TopPopup(), "UIShopPopupPanel");
    EXPECT_FALSE(State().IsBlocked);
}

TEST_F(ShopTest, ABallCostsExactlyItsPriceAndStaysChosen) {
    // Leaves the player one coin short: at a price of 500 with 120 owned it adds 379, which makes
    // 499. The refusal leads to the gold page, so the ball tab has to be opened again.
    User().AddGold(PriceOfBall("BAL003") - 1 - User().Gold());
    Tap("UIMainMenuPanel/BallShopBtn");
    Tap(Ball("BAL003", "BuyBtn"));
    Ready();
    EXPECT_TRUE(Has("UIShopPopupPanel/GoldPage"));
    EXPECT_TRUE(Shows("Not enough gold."));
    EXPECT_FALSE(User().OwnsBall("BAL003"));

    User().AddGold(1);
    Tap("BallTab/TheToggle");
    Tap(Ball("BAL003", "BuyBtn"));
    EXPECT_EQ(User().Gold(), 0);
    EXPECT_TRUE(Has(Ball("BAL003", "SelectedImage")));
    // Goes to another ball and back, so the choice that must outlast the relaunch was made with
    // the use button and not by the purchase.
    Tap(Ball("BAL001", "UseBtn"));
    EXPECT_EQ(User().Personal().SelectedBallID(), "BAL001");
    Tap(Ball("BAL003", "UseBtn"));

    Relaunch();
    StartEndlessGame();
    EXPECT_EQ(board::GameManager::Instance().SelectedBallData.ID, "BAL003");
}

TEST_F(ShopTest, OnlyTheChosenBallBobsAndItStaysInItsFrame) {
    Tap("UIMainMenuPanel/BallShopBtn");
    Ready();
    const auto heightOf = [](const char* id) { return drive::FindActive(Ball(id, "SpriteImage"))->LocalPosition().y; };
    float lowest = 0;
    // Starts below the permitted range, so the first frame replaces it. The lowest value starts at
    // the resting height of 0, where the ball that is not chosen must stay.
    float highest = -100;
    for (int frame = 0; frame < 5000; ++frame) {
        Game().Frames(1);
        lowest = std::min(lowest, heightOf("BAL001"));
        highest = std::max(highest, heightOf("BAL001"));
    }
    EXPECT_GT(highest, lowest);
    EXPECT_GT(lowest, -25);
    EXPECT_LT(highest, 25);
    EXPECT_EQ(heightOf("BAL002"), 0);
}

TEST_F(ShopTest, InAGameAPackFillsTheButtonsAndANewBallIsUsedAtOnce) {
    StartEndlessGame();
    Tap("UIGameMainPanel/GoldBtn");
    Tap("PackageTab/TheToggle");
    Purchase("Package2/BuyBtn");
    const screens::UIGameMainPanel& hud = *screens::Scene().TheUIGameMainPanel;
    // Index 3 is the button of ITM004. Its number must already be updated while the shop is still
    // open.
    EXPECT_EQ(hud.TheUIGameMainItemUseItemAssets[3].QuantityText->Text(),
              framework::NumberText(User().GameItemQuantity("ITM004")));
    Tap("UIShopPopupPanel/CloseBtn");

    Tap("UIGameMainPanel/BallChangeBtn");
    Ready();
    // The ball is far down the list, and the list needs a moment to settle before a tap can hit
    // the button.
    Game().Scroll(Game().CenterOf("UIShopPopupPanel/BallList"), -50);
    Game().Wait(1);
    Tap(Ball("BAL012", "BuyBtn"));
    // The price counts as negative gold, so the pack and the ball are checked in one sum.
    EXPECT_EQ(Gained(), Together({GoodsIn("SHOP07"), GoodsOf(-PriceOfBall("BAL012"))}));
    EXPECT_EQ(hud.GoldText->Text(), framework::NumberText(User().Gold()));
    EXPECT_EQ(board::GameManager::Instance().SelectedBallData.ID, "BAL012");
    Game().Back();
    // A volley after the change shows that the game goes on with the new ball.
    Shoot(20);
    Await("the volley", [&] { return !State().World.Flying.empty(); });
}

TEST_F(ShopTest, ABundleIsMultipliedAndItsOtherKeysAreIgnored) {
    // Doubled, 500 gold gives 1000 and 2 items give 4. The unknown key "gems" adds nothing, and it
    // must not end up as an item under that name either.
    screens::GrantBundle(screens::RewardItem(R"({"gold":500,"gems":7,"ITM001":2})").TheHashtable, 2);
    Game().Wait(3);
    EXPECT_EQ(Gained(), (Goods{1000, 4, 0, 0, 0}));
    EXPECT_EQ(User().GameItemQuantity("gems"), 0);
}

}  // namespace
}  // namespace orvalin
