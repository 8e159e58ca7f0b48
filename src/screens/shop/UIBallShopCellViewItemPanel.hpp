#pragma once

#include <array>
#include <vector>

#include "data/tables/BallData.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "framework/text/LocalizeTMText.hpp"
#include "framework/windows/UICellViewPanel.hpp"

namespace orvalin::screens {

/// One ball of the shop, to be bought or chosen.
class UIBallShopCellViewItemPanel final : public framework::UICellViewPanel {
public:
    static constexpr float kHeight = 148;

    /// The template of a row.
    static void Build(SceneObject& root);

    /// The ground of the chosen ball, and that of the others.
    std::array<Handle<Image>, 2> BGSelectOnOffImages;
    Handle<Image> SpriteImage;
    std::vector<Handle<Image>> SizeImage;
    Handle<framework::LocalizeTMText> BounceTextLoc;
    Handle<Button> BuyBtn;
    Handle<Label> BuyText;
    Handle<Button> UseBtn;
    Handle<Image> SelectedImage;

    data::BallData TheBallData;

    void OnCreate() override;
    using UICellViewPanel::Open;
    void Open(int dataIndex);
    void RefreshCellView() override;
    void UpdateInfo();

    void OnClickBuyBtn();
    void OnClickUseBtn();

private:
    bool IsSelected() const;
    void SetPictureHeight(float y) const;
    Routine etorBallBobble();

    RoutineHandle _bobbing;
};

}  // namespace orvalin::screens
