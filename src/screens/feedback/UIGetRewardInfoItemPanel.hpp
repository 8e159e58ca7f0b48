#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/render/Label.hpp"
#include "framework/windows/UIPanel.hpp"

namespace orvalin::screens {

/// The "+N" that floats by the gold counter, and then returns to its pool.
class UIGetRewardInfoItemPanel final : public framework::UIPanel {
public:
    struct GetRewardInfoItemAsset {
        Handle<Animator> TheAnimator;
        Handle<Label> QuantityText;
    };

    /// Gold under the gold counter, and gold beside a counter that a popup has lifted.
    std::vector<GetRewardInfoItemAsset> TheGetRewardInfoItemAsset;
    static constexpr int kGoldUnder = 0;
    static constexpr int kGoldBeside = 1;

    using UIPanel::Open;
    void Open(Vec2 position, int typeIndex, const std::string& textString);
    bool Close() override;

private:
    Routine etorCloseWhenShown(Handle<Animator> animator);
};

}  // namespace orvalin::screens
