#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/ui/RecyclingList.hpp"
#include "framework/windows/UIPanel.hpp"
#include "screens/feedback/NotificationType.hpp"
#include "screens/kit/Meters.hpp"
#include "services/banners/BrivaneBannerData.hpp"
#include "shell/UserRewardInfo.hpp"

namespace orvalin::screens {

/// The main menu with its stage list. It also lays the whole scene out around the ad banner, and runs the reward
/// fly-ins, the gold counter and the toasts, in a game too.
class UIMainMenuPanel final : public framework::UIPanel, public ListSource {
public:
    static UIMainMenuPanel& Build(SceneObject& parent);

    Handle<RecyclingList> StageList;
    Handle<Canvas> GoldBtnCanvas;
    Handle<Label> GoldQuantityText;
    Handle<Image> GoldIconImage;
    Handle<Animator> MyGoldAnimator;

    Handle<Button> ShopBtn;
    Handle<Button> GoldShopBtn;
    Handle<Button> BallShopBtn;
    Handle<Button> SettingBtn;
    Handle<Button> ADFreeGoldBtn;
    Handle<Button> SequentialRewardBtn;
    Handle<Button> ParadeRewardBtn;
    Handle<Button> ShareBtn;
    Handle<Button> MoregameBtn;
    Handle<Button> InfinityModeBtn;
    Handle<Button> RemoveADBtn;
    Handle<Button> StarterKitBtn;
    Handle<Button> SubscriptionBtn;

    Handle<SceneObject> GoldShopBoostRoot;
    Handle<Label> GoldShopBoostText;
    kit::StarMeter TheStarMeter;
    std::vector<Handle<Image>> ExceptMainOverlayFrameImages;

    /// The cross-promotion banner of this visit to the menu.
    std::optional<services::BrivaneBannerData> TheBanner;

    void OnCreate() override;
    void Open() override;

    int GetNumberOfCells(RecyclingList& scroller) override;
    float GetCellViewSize(RecyclingList& scroller, int dataIndex) override;
    CellView& GetCellView(RecyclingList& scroller, int dataIndex, int cellIndex) override;

    /// The row of the stage that was played last, which carries the banner.
    static int LastPlayedRow();

    /// Shows or hides the ad banner, and fits the menu, the popups and the board into what it leaves.
    void Setup();
    void UpdateSkin();

    void ForceSetupFromRemoveADItem();
    void RefreshShowHideStarterKit();
    void UpdateCurrencyStar();

    /// Lifts the menu's gold counter above the popups, or puts it back.
    void OverayGoldBtn(bool isOverlay);

    /// Each starts its ladder afresh on a new day, and then updates its button.
    void CheckSequentialReward();
    void CheckParadeReward();
    void UpdateSequentialReward();
    void UpdateParadeReward();

    void OnClickShopBtn();
    void OnClickBallShopBtn();
    void OnClickSettingBtn();
    void OnClickADFreeGoldBtn();
    void OnClickSequentialRewardBtn();
    void OnClickParadeRewardBtn();
    void OnClickShareBtn();
    void OnClickMoregameBtn();
    void OnClickInfinityModeBtn();
    void OnClickCurrencyStarRewardBtn();
    void OnClickRemoveADBtn();
    void OnClickStarterKitBtn();
    void OnClickSubscriptionBtn();

    // Feedback

    /// Aims a fly-in at the gold counter that is showing, and queues it.
    void DoUserRewardDirector(shell::UserRewardInfo aUserRewardInfo);
    /// Plays one fly-in.
    void DirectorUserRewardInfo(const shell::UserRewardInfo& aUserRewardInfo);

    /// Sets the counter to the player's gold at once.
    void OnForceCurrencyGold();
    /// Pops the counter, and floats what was gained since it last changed.
    void OnChangeCurrencyGold();
    void UpdateGoldQuantityText(std::int64_t quantity);

    /// A toast that stays for `showPeriod` real seconds.
    void ShowNotifyLocKey(const std::string& locKey, Color contentsColor = kWhite, float showPeriod = 2.5f,
                          NotificationType pType = NotificationType::LOCTEXT, float scale = 1, float holdOffsetY = 0);
    /// The same with the text as it stands.
    void ShowNotifyMessage(const std::string& message, Color contentsColor = kWhite, float showPeriod = 2.5f,
                           NotificationType pType = NotificationType::KEYISTEXT, float scale = 1,
                           float holdOffsetY = 0);

private:
    void Enabled() override;
    void Started() override { Setup(); }

    void UpdateFreeGold();
    void UpdateGoldBonus();
    void PopGoldCounter();
    Label& VisibleGoldText() const;

    static Routine etorCheckUserRewardInfoQueue();

    /// Shuffled in place at every share.
    std::array<std::string, 3> kShareLocKeys{"RELEASE_01", "RELEASE_02", "RELEASE_03"};
    /// The amount that the counter shows.
    std::int64_t _prevCurrencyGold = 0;
};

}  // namespace orvalin::screens
