#pragma once

#include <array>
#include <vector>

#include "data/tables/RewardBundle.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "framework/components/ParticleSystemSet.hpp"
#include "framework/text/LocalizeTMText.hpp"
#include "screens/rewards/DoubleRewardPopup.hpp"

namespace orvalin::screens {

/// Shows either gold or one game item.
struct UIRewardByTypeAsset {
    Handle<SceneObject> GoldRoot;
    Handle<Label> GoldQuantityText;
    Handle<SceneObject> ItemRoot;
    Handle<Image> ItemIconImage;
    Handle<Label> ItemQuantityText;

    /// Of several entries, the last is shown.
    void Show(const data::RewardBundle& bundle) const;
};

/// The cell of one day.
struct UIDailyRewardAsset {
    /// The outline of every day but today, which has `TodayImage` and its own caption instead.
    Handle<Image> FrameImage;
    Handle<Image> TodayImage;
    Handle<framework::LocalizeTMText> DayTextLoc;
    UIRewardByTypeAsset TheUIRewardByTypeAsset;
    /// The tick on a day that was taken; "Get" stamps it on.
    Handle<Animator> GetAnimator;
    /// What turns grey, and what is recoloured, once the day was taken.
    std::vector<Handle<CanvasGroup>> DisableEffComponents;
    std::vector<Handle<Image>> DisableImgComponents;
};

/// The login reward: a cycle of seven that moves on with each claim, and waits through the days that are missed.
class UIDailyRewardPanel final : public DoubleRewardPopup {
public:
    static constexpr int kDayCount = 7;
    static constexpr int kLastDay = kDayCount - 1;

    static UIDailyRewardPanel& Build(SceneObject& parent);

    std::array<UIDailyRewardAsset, kDayCount> TheUIDailyRewardAssets;
    Color EnableImgColor = kWhite;
    Color DisableImgColor = kWhite;
    /// Each sparkles while its day is today.
    std::array<framework::ParticleSystemSet, kLastDay> TodayPartEffSets;
    /// It always sparkles, faintly until its day has come.
    framework::ParticleSystemSet Day7PartEffSets;

    void Open() override;

    /// Starts the claim, which closes the popup when it has played. Answers whether it had been started before.
    bool Close() override;

private:
    void ShowDay(int day, int today) const;
    void ShowSparkles(int today) const;

    Routine etorGetDirector();

    bool _isGetAnimating = false;
};

}  // namespace orvalin::screens
