#pragma once

#include <array>
#include <string>

#include "data/constant/Layout.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "framework/windows/UICellViewPanel.hpp"

namespace orvalin::services {
struct BrivaneBannerData;
}

namespace orvalin::screens {

class UIMainMenuPanel;
class UIStageSelectItemPanel;

/// One row of the stage list: five stages and, in the row of the stage played last, a banner below them.
class UIStageSelectCellViewItemPanel final : public framework::UICellViewPanel {
public:
    static constexpr float kHeight = 136;

    static void Build(SceneObject& root);

    std::array<Handle<UIStageSelectItemPanel>, Constant::StageSelectCellViewCount> TheUIStageSelectItemPanels;
    Handle<SceneObject> StagesRoot;
    Handle<Button> BannerBtn;
    Handle<Image> bannerImage;

    Handle<UIMainMenuPanel> TheUIMainMenuPanel;
    std::string adlink;

    void OnCreate() override;
    using UICellViewPanel::Open;
    void Open(UIMainMenuPanel& menu, int dataIndex);
    void RefreshCellView() override;

    /// A banner whose picture has not arrived is not shown.
    void SetBanner(const services::BrivaneBannerData& banner);
    void OnClickBanner();

private:
    void ShowPicture(std::shared_ptr<Texture> picture);
};

}  // namespace orvalin::screens
