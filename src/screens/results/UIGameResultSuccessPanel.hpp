#pragma once

#include <array>
#include <cstdint>

#include "data/constant/Scoring.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "framework/windows/UIPopupPanel.hpp"
#include "screens/kit/Meters.hpp"

namespace orvalin::screens {

/// The result of a won stage: its stars, the progress toward the star reward, and the coins that were collected.
class UIGameResultSuccessPanel final : public framework::UIPopupPanel {
public:
    static UIGameResultSuccessPanel& Build(SceneObject& parent);

    Handle<CanvasGroup> TheCanvasGroup;
    Handle<Button> CloseBtn;
    std::array<Handle<Animator>, Constant::ScoreStarRankCount> ScoreStarAnims;
    Handle<framework::LocalizeTMText> StageText;
    kit::StarMeter TheStarMeter;
    Handle<Label> AdFreeGoldRewardText;
    Handle<Label> CollectCoinText;
    Handle<Image> CollectCoinIconImg;
    Handle<Button> ADGoldBtn;
    Handle<Button> NextBtn;

    void OnCreate() override;

    /// Pays the stars that the records gained and the stage's coins at once; the counting only shows them.
    void Open(int clearRank, int getRankMedalCount);

    /// Goes to the menu, unless it is time to ask for a rating first.
    bool Close() override;

    void ForceUpdateCurrencyStar();
    void DoUpdateCurrencyStar(std::int64_t beginQuantity, std::int64_t endQuantity);

private:
    using UIPopupPanel::Open;

    void OnClickNextBtn();
    void Hide();

    /// Opens the rating popup if its one occasion has come, and tells whether it did.
    static bool AskForRating();

    Routine etorLightStar(int index) const;
    Routine etorCountAfterStars(std::int64_t beginQuantity, std::int64_t endQuantity);
    Routine etorUpdateCurrencyStar(std::int64_t beginQuantity, std::int64_t endQuantity);
    Routine etorCountCoins(int coins);
};

}  // namespace orvalin::screens
