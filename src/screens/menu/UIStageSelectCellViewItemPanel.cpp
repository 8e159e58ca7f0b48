/*
 * Fills one row of the stage list and decides whether it carries a banner. Open hands the row
 * index to the stage items and, in the last played row only, has SetBanner store a link and show a
 * picture. RefreshCellView repeats this with the stored menu and index.
 */
#include "screens/menu/UIStageSelectCellViewItemPanel.hpp"

#include "data/constant/Layout.hpp"
#include "framework/random/Selector.hpp"
#include "screens/feedback/Links.hpp"
#include "screens/menu/UIMainMenuPanel.hpp"
#include "screens/menu/UIStageSelectItemPanel.hpp"
#include "services/banners/BannerManager.hpp"
#include "shell/ApplicationManager.hpp"

namespace orvalin::screens {

void UIStageSelectCellViewItemPanel::OnCreate() {
    BannerBtn->OnClick.Set([this] { OnClickBanner(); });
    UICellViewPanel::OnCreate();
}

void UIStageSelectCellViewItemPanel::Open(UIMainMenuPanel& menu, int dataIndex) {
    Open();
    // Clears a banner left by an earlier Open. This can run before the menu handle is set, because
    // a null picture ends the test in ShowPicture before that handle is read.
    ShowPicture(nullptr);
    TheUIMainMenuPanel = menu;
    DataIndex = dataIndex;
    for (int cell = 0; cell < Constant::StageSelectCellViewCount; ++cell)
        TheUIStageSelectItemPanels[cell]->Open(dataIndex, cell);

    if (dataIndex != UIMainMenuPanel::LastPlayedRow()) return;
    // House banners go first; the menu's own banner is used only when there are none.
    if (const auto& houseBanners = services::BannerManager::Instance().internalBanner; !houseBanners.empty()) {
        SetBanner(framework::Selector::SelectOne(houseBanners));
    } else if (menu.TheBanner) {
        SetBanner(*menu.TheBanner);
    }
}

void UIStageSelectCellViewItemPanel::RefreshCellView() {
    UICellViewPanel::RefreshCellView();
    Open(TheUIMainMenuPanel ? *TheUIMainMenuPanel : *Object().GetInParents<UIMainMenuPanel>(), DataIndex);
}

void UIStageSelectCellViewItemPanel::SetBanner(const services::BrivaneBannerData& banner) {
    ShowPicture(banner.Texture());
    adlink = banner.adlink;
}

void UIStageSelectCellViewItemPanel::ShowPicture(std::shared_ptr<Texture> picture) {
    // Only a cross-promotion banner gets a row of double height; a house banner alone shares the usual one.
    constexpr float kSqueezedHeight = 88;
    const bool isSqueezed = picture && !TheUIMainMenuPanel->TheBanner;
    const float stagesHeight = isSqueezed ? kSqueezedHeight : kHeight;
    // The stages shrink as a whole, each in its column, so that a number never runs into its stars.
    const float lift = (kHeight - stagesHeight) / 2;
    // At a height of 88 the lift is 24 and the offsets run from -112 to 24: still 136 high, but
    // centred at -44, the middle of the top 88 units.
    StagesRoot->SetOffsets({0, lift - kHeight}, {0, lift});
    for (const auto& stage : TheUIStageSelectItemPanels) stage->Object().SetLocalScale(stagesHeight / kHeight);
    BannerBtn->Object().SetOffsets(BannerBtn->Object().OffsetMin(), {BannerBtn->Object().OffsetMax().x, -stagesHeight});
    BannerBtn->Object().SetActive(picture != nullptr);
    // Moved last, since the lines above still test the picture.
    bannerImage->RawTexture = std::move(picture);
}

void UIStageSelectCellViewItemPanel::OnClickBanner() {
    shell::LogCountEvent("stage_banner");
    OpenLink(adlink);
}

}  // namespace orvalin::screens
