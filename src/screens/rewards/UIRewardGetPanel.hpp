#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Image.hpp"
#include "framework/components/ParticleSystemSet.hpp"
#include "framework/text/LocalizeTMText.hpp"
#include "screens/rewards/DoubleRewardPopup.hpp"

namespace orvalin::screens {

/// The star reward: gold for a set number of stars. Whoever opens it has seen to it that the player has them.
class UIRewardGetPanel final : public DoubleRewardPopup {
public:
    static UIRewardGetPanel& Build(SceneObject& parent);

    Handle<framework::LocalizeTMText> RewardGoldQuantityTextLoc;
    /// It grows to twice its size.
    Handle<Image> IconImg;
    std::vector<framework::ParticleSystemSet> ConfettiEffSets;

    void Open(int rewardGold);

    /// Takes the stars and pays the gold, once for each opening.
    bool Close() override;

private:
    using DoubleRewardPopup::Open;

    void OnVideoWatched() override;
    void ThrowConfetti() const;

    /// Set from the opening until it is paid.
    std::optional<int> _rewardGold;
};

}  // namespace orvalin::screens
