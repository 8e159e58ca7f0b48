#pragma once

#include <array>

#include "data/constant/Economy.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/Label.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"
#include "framework/windows/UIPopupPanel.hpp"

namespace orvalin::screens {

/// The day's three gifts of gold, each for a video and each larger than the last. The menu resets them after midnight.
class UISequentialRewardPanel final : public framework::UIPopupPanel {
public:
    static constexpr int kGiftCount = Constant::SequentialRewardMaxCount;
    static constexpr std::array<int, kGiftCount> kGiftGold{Constant::SequentialReward1, Constant::SequentialReward2,
                                                           Constant::SequentialReward3};

    struct ItemAsset {
        /// Answers "Default" and "Notify".
        Handle<Animator> RewardIconAnim;
        /// Answers "Default", "Get" and "GetEnd".
        Handle<Animator> CheckAnim;
    };

    static UISequentialRewardPanel& Build(SceneObject& parent);

    /// It reaches to the gift that is next.
    Handle<Slider> TheSlider;
    std::array<ItemAsset, kGiftCount> TheItemAssets;
    Handle<Button> CloseBtn;
    Handle<Button> GetBtn;
    /// Its parent shows in place of the note once every gift is taken.
    Handle<Label> TimeLeftText;
    Handle<SceneObject> Note;
    Handle<Label> RewardCountText;

    void OnCreate() override;
    void Open() override;
    bool Close() override;

    void OnClickGetBtn();

    /// `needAnim` celebrates the gift that was claimed last.
    void UpdateItems(bool needAnim);

private:
    void Claim(int gift);
    void MoveSlider(int claimed, bool needAnim);

    Routine etorTickOff(int gift) const;

    RoutineHandle _countdown;
};

}  // namespace orvalin::screens
