/*
 * Checks the controls around the board during a game: items, undo, recall, impact ball, score bar
 * and the offer of extra balls. Taps go through the HUD, and results are read from the world
 * state, the player's record and the widgets, so that what is shown and what is stored are held
 * against each other. Where a state would take long to play for, a test writes the score, gold or
 * mana directly. Both fixtures get past the tutorial in their constructors.
 */
#include "data/constant/Economy.hpp"
#include "data/constant/Save.hpp"
#include "data/tables/DataManager.hpp"
#include "flows/HudFlowTest.hpp"
#include "platform/local/LocalFaults.hpp"
#include "screens/CurrentGame.hpp"
#include "screens/ShowPopup.hpp"

namespace orvalin {
namespace {

using namespace screens;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

/// Without videos, the items show from the first turn.
class HudControlsTest : public HudFlowTest {
protected:
    // The video setting goes in before the game starts. Each test then begins on the sturdy stage
    // with the board ready for a shot.
    HudControlsTest() {
        Set("ads.rewarded", "false");
        StartPastTutorial();
        Play(kSturdyStage);
    }

    // Judges a star by the alpha of its "Lit" picture, not by whether the object is active. A star
    // halfway through a fade still counts, so let the animation end before calling this.
    static int LitStars() {
        int count = 0;
        for (const Handle<Animator>& star : Hud().ScoreStarAnims)
            count += star->Object().Find("Lit")->Get<Image>()->Tint.a > 0;
        return count;
    }
};

TEST_F(HudControlsTest, EachItemActsOnTheBoardAndIsCounted) {
    const std::vector<drive::BrickState> before = State().World.Bricks;
    UseItem(kHalveItem);
    // Integer division, so a brick with 9 hit points is left with 4.
    EXPECT_EQ(State().World.Bricks.front().HitPoints, before.front().HitPoints / 2);

    UseItem(kLasersItem);
    // The lasers join the board as four more entries in the brick list, which is why the
    // thunderbolt below is measured against the old size plus 4.
    EXPECT_EQ(State().World.Bricks.size(), before.size() + 4);

    UseItem(kIronBarItem);
    EXPECT_TRUE(CurrentWorld().ItemIronBlock);

    UseItem(kThunderboltItem);
    EXPECT_LT(State().World.Bricks.size(), before.size() + 4);
    EXPECT_TRUE(Shows(std::to_string(State().World.Score)));

    // Each item is used exactly once above, so each stock is one below its starting count.
    constexpr int kLeft = Constant::GameItemAppStartCount - 1;
    for (int index = 0; index < kGameItemCount; ++index) {
        EXPECT_EQ(User().GameItemQuantity(GameItemID(index)), kLeft);
        EXPECT_EQ(Hud().TheUIGameMainItemUseItemAssets[index].QuantityText->Text(), std::to_string(kLeft));
    }
    const data::PlayRecordInfo& record = User().LastPlayRecordInfo;
    EXPECT_THAT((std::array{record.Item1UseCount, record.Item2UseCount, record.Item3UseCount, record.Item4UseCount}),
                testing::Each(1));
}

// The second tap in a turn must not cost an item. After a wasted turn the bar works again, which
// makes two used in three taps.
TEST_F(HudControlsTest, TheIronBarIsUsedOnceATurn) {
    UseItem(kIronBarItem);
    UseItem(kIronBarItem);
    EXPECT_EQ(User().GameItemQuantity("ITM003"), Constant::GameItemAppStartCount - 1);

    WasteTurn();
    UseItem(kIronBarItem);
    EXPECT_EQ(User().GameItemQuantity("ITM003"), Constant::GameItemAppStartCount - 2);
}

TEST_F(HudControlsTest, AnItemThatHasRunOutIsBoughtForGold) {
    const int price = data::DataManager::Instance().RawItemDataCollection.At("ITM002").Price;
    // Gold for exactly one item: the first purchase brings it to 0, and the second has to fail.
    SetGold(price);
    // One use more than the stock holds. The last tap finds nothing left and opens the purchase
    // popup instead.
    for (int use = 0; use < Constant::GameItemAppStartCount + 1; ++use) UseItem(kLasersItem);
    ASSERT_EQ(TopPopup(), "UIGameItemPurchasePanel");

    Tap("UIGameItemPurchasePanel/BuyBtn#1");
    EXPECT_EQ(State().Gold, 0);
    EXPECT_TRUE(Shows("x1"));
    EXPECT_EQ(Hud().TheUIGameMainItemUseItemAssets[kLasersItem].QuantityText->Text(), "1");

    // Without gold the shop opens over the purchase, and the stock stays at the one item just
    // bought.
    Tap("UIGameItemPurchasePanel/BuyBtn#1");
    AwaitPopup("UIShopPopupPanel");
    EXPECT_TRUE(Shows("Not enough gold."));
    EXPECT_EQ(User().GameItemQuantity("ITM002"), 1);

    Game().Back();
    EXPECT_TRUE(IsShown(Hud().GoldBtnCanvas)) << "the counter stays lifted over the purchase";
    Tap("UIGameItemPurchasePanel/CloseBtn");
    EXPECT_FALSE(IsShown(Hud().GoldBtnCanvas));

    TapHud("GoldBtn");
    AwaitPopup("UIShopPopupPanel");
}

// The gold covers one undo. The first volley is taken back along with its score, its turn and its
// damage, while the second cannot be and counts as a turn.
TEST_F(HudControlsTest, TheUndoTakesItsPriceAndPutsTheTurnBack) {
    SetGold(Constant::UndoTurnGoldQuantity);
    const drive::WorldState before = State().World;
    Shoot(10);
    // Waits for damage to be done, since undoing an untouched board would prove nothing.
    Await("a brick to break", [&] { return State().World.Score > 0; });
    TapHud("UndoTurnBtn");
    Ready();

    EXPECT_EQ(State().Gold, 0);
    EXPECT_EQ(Hud().GoldText->Text(), "0");
    EXPECT_EQ(User().LastPlayRecordInfo.Item5UseCount, 1);
    EXPECT_EQ(State().World.Turn, 0);
    EXPECT_EQ(Hud().ScoreText->Text(), "0");
    // The order is left open: the same bricks have to be back, not in the same places in the list.
    EXPECT_THAT(State().World.Bricks, UnorderedElementsAreArray(before.Bricks));

    Shoot(10);
    TapHud("UndoTurnBtn");
    Ready();
    EXPECT_EQ(State().World.Turn, 1) << "without the gold the volley goes on";
    EXPECT_EQ(State().Gold, 0);
}

TEST_F(HudControlsTest, GatherWorksInEveryVolleyAndAfterAnUndo) {
    SetGold(Constant::UndoTurnGoldQuantity);
    for (int turn = 1; turn <= 3; ++turn) {
        // Turn 2 is shot twice, the first time only to be undone. An undone volley adds no turn,
        // so the count still matches the loop, and recall has to work in the volley after it.
        if (turn == 2) {
            Shoot(80);
            TapHud("UndoTurnBtn");
        }
        Shoot(80);
        TapHud("GatherBtn");
        Game().Wait(1);
        EXPECT_THAT(State().World.Flying, IsEmpty());
        Ready();
        EXPECT_EQ(State().World.Turn, turn);
    }
}

// The gauge is full at 7 mana, so with 6 the button does nothing. Then the two conditions are
// split: the seventh point comes while balls are flying, and the tap must leave the mana unspent.
// Once the turn is ready, the same tap works and empties the gauge.
TEST_F(HudControlsTest, TheImpactBallNeedsAFullGaugeAndAReadyTurn) {
    board::GameManager& game = CurrentGame();
    game.OnEndGetMana(6);
    TapHud("ImpactBallBtn");
    EXPECT_FALSE(game.ImpactBallState);

    Shoot(80);
    game.OnEndGetMana(1);
    TapHud("ImpactBallBtn");
    EXPECT_EQ(game.ManaTotalCount, 7);
    TapHud("GatherBtn");
    Ready();
    EXPECT_EQ(Hud().ManaChargingFillImg->FillAmount, 1);
    EXPECT_TRUE(Hud().ManaChargingAnim->IsIn("Base Layer.On"));

    TapHud("ImpactBallBtn");
    Game().Wait(0.5);
    EXPECT_TRUE(game.ImpactBallState);
    EXPECT_EQ(Hud().ManaChargingFillImg->FillAmount, 0);
    EXPECT_TRUE(Hud().ManaChargingAnim->IsIn("Base Layer.Off"));
}

// Goes up to three stars and down again. The first star is lit even at score 0, and one point
// below the second threshold it is alone again.
TEST_F(HudControlsTest, TheStarsFollowTheScoreUpAndDown) {
    const data::StageData stage = CurrentWorld().TheStageData;
    const std::pair<int, int> steps[] = {
        {0, 1}, {stage.Star3Score, 3}, {stage.Star2Score, 2}, {stage.Star2Score - 1, 1}};
    for (const auto& [score, stars] : steps) {
        CurrentWorld().Score = score;
        Hud().UpdateScore();
        // Gives the stars and the bar time to settle, as both are read in their final state below.
        Game().Wait(3);
        EXPECT_EQ(LitStars(), stars) << "at " << score;
        // The bar's full length stands for the three-star score, so half of that score puts it at
        // 0.5.
        EXPECT_NEAR(Hud().ScoreBarSlider->Value(), static_cast<float>(score) / stage.Star3Score, 0.01);
    }
}

TEST_F(HudControlsTest, TheBarsFillComesOutFromBehindTheFirstStar) {
    const SceneObject& fill = *Hud().ScoreBarSlider->Object().Find("Fill");
    const int star3 = CurrentWorld().TheStageData.Star3Score;
    // The last share is small again, after one that shows the fill, to check that the fill is
    // hidden anew and not just at the start.
    for (const auto& [share, isShown] : {std::pair{0.05, false}, {0.5, true}, {0.08, false}}) {
        CurrentWorld().Score = static_cast<int>(share * star3);
        Hud().UpdateScore();
        Game().Wait(3);
        EXPECT_GT(Hud().ScoreBarSlider->Value(), 0);
        EXPECT_EQ(fill.IsActive(), isShown) << "at " << share << " of three stars";
    }
}

// Starts a director again while it is still running. Each start must take over from the last one
// without leaving its input block behind, or the player could no longer tap.
TEST_F(HudControlsTest, ARestartedDirectorLeavesNoInputBlock) {
    int arrivals = 0;
    for (int flight = 0; flight < 2; ++flight)
        Hud().ExecItemActionDirector(SpriteNamed("items/halve"), kWhite, {0, 0}, [&] { ++arrivals; });
    EXPECT_TRUE(State().IsBlocked);
    Ready();
    // The second flight replaces the first, so one callback comes for two starts.
    EXPECT_EQ(arrivals, 1);

    Shoot(80);
    Game().Wait(0.5);
    Hud().DoItemUndoTurn(false);
    Hud().DoItemUndoTurn(false);
    Ready();
    EXPECT_EQ(State().World.Turn, 0);

    Shoot(80);
    Hud().DoItemUndoTurn(false);
    // Called with true while the first undo is under way, it has to leave input free at once,
    // before any waiting.
    Hud().DoItemUndoTurn(true);
    EXPECT_FALSE(State().IsBlocked);
    Ready();
}

// Leaves videos on, unlike the fixture above, so the offer can appear. In these tests the offer
// and the item buttons take each other's place.
class FirstChanceTest : public HudFlowTest {
protected:
    FirstChanceTest() { StartPastTutorial(); }

    static bool IsOffered() { return Has("UIGameMainPanel/FirstChanceBtn"); }
    static bool HasItems() { return Has("UIGameMainPanel/UseBtn"); }
};

// The 50 balls go with the volley they were lent for. Undoing it brings back the plain count, and
// the offer does not return.
TEST_F(FirstChanceTest, LendsFiftyBallsForOneVolleyAndOnlyOnce) {
    Play(kSturdyStage);
    const int balls = State().World.Balls;
    EXPECT_FALSE(HasItems());
    TapHud("FirstChanceBtn");
    FinishVideo();
    Ready();
    EXPECT_EQ(State().World.Balls, balls + 50);
    EXPECT_TRUE(Shows(fmt::format("x{}", balls + 50)));

    SetGold(Constant::UndoTurnGoldQuantity);
    Shoot(80);
    TapHud("UndoTurnBtn");
    Ready();
    EXPECT_EQ(State().World.Balls, balls);
    EXPECT_FALSE(IsOffered());
    EXPECT_TRUE(HasItems());

    // An endless game goes on with the last stage's record.
    PlayEndless();
    EXPECT_FALSE(IsOffered());
    EXPECT_TRUE(HasItems());
}

// Stays in the game that follows the tutorial. A retry brings the help page up again, so it has to
// be put away before the turn is ready.
TEST_F(FirstChanceTest, IsOfferedFromTheReadyTurnUntilTheFirstShot) {
    TapHud("PauseBtn");
    Tap("UIGamePausePopupPanel/RetryBtn");
    Await("the bricks to appear", [&] { return State().World.State == "StageAppearance"; });
    EXPECT_FALSE(IsOffered());

    AwaitPopup("UIGameIntroHelpPanel");
    Game().Back();
    Ready();
    EXPECT_TRUE(IsOffered());
    WasteTurn();
    EXPECT_FALSE(IsOffered());
    EXPECT_TRUE(HasItems());
}

TEST_F(FirstChanceTest, AFailedVideoGivesNothingAndBringsTheOfferBack) {
    Play(kSturdyStage);
    const int balls = State().World.Balls;
    // Makes the local ad fail to display, so the tap on the offer leads to no video and no balls.
    platform::LocalFaults::Instance().AdDisplay = true;
    TapHud("FirstChanceBtn");
    Game().Wait(3);
    EXPECT_TRUE(IsOffered());
    EXPECT_EQ(State().World.Balls, balls);
}

}  // namespace
}  // namespace orvalin
