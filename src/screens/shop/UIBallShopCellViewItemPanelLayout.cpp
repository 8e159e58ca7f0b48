/*
 * Builds the template of a ball's row: two grounds, a stage for the picture, the captions with the
 * size pips, and the action at the right. It stores in the cell the handles that UpdateInfo later
 * fills or switches, which is why the picture and the bounce text start out empty. Both buttons
 * and the tick share the right end of the row, since UpdateInfo shows one of them at a time.
 */
#include "screens/kit/Buttons.hpp"
#include "screens/shop/UIBallShopCellViewItemPanel.hpp"

namespace orvalin::screens {
namespace {

using namespace kit;

constexpr int kPipCount = 4;
/// The balls are shown larger than life, all by the same factor.
constexpr float kMagnification = 2;
constexpr float kTextLeft = 150;
constexpr Place kActionPlace = Right(108, 0, 180, 76);

/// Dots that grow from left to right, each lit by the image on it.
void AddSizePips(UIBallShopCellViewItemPanel& cell, SceneObject& row) {
    // The left edge of the next dot; half a side is added to get its centre. The sides are 16, 21,
    // 26 and 31 with gaps of 9, so the left edges fall at 150, 175, 205 and 240.
    float x = kTextLeft;
    for (int pip = 0; pip < kPipCount; ++pip) {
        const float side = 16 + 5 * static_cast<float>(pip);
        SceneObject& socket = AddImage(row, "Pip", "ui/circle", Left(x + side / 2, 4, side, side), kRaised).Object();
        cell.SizeImage.emplace_back(AddImage(socket, "SizeImage", "ui/circle", Fill(), kGold));
        x += side + 9;
    }
}

}  // namespace

void UIBallShopCellViewItemPanel::Build(SceneObject& root) {
    auto& cell = root.Add<UIBallShopCellViewItemPanel>();
    SceneObject& row = AddNode(root, "Row", Fill(6));

    Image& chosen = AddBox(row, "Selected", Fill(), kGo, Corner::Large);
    // Lies 3 inside the green box and leaves its edge visible as a frame. As a child of that box
    // it is shown and hidden along with it.
    AddBox(chosen.Object(), "Ground", Fill(3), Lerp(kBackground, kGo, 0.12f), Corner::Large);
    cell.BGSelectOnOffImages = {chosen, AddBox(row, "Normal", Fill(), kBackground, Corner::Large)};

    SceneObject& stage = AddBox(row, "Stage", Left(70, 0, 116, 112), kWell).Object();
    AddGlow(stage, Fill(), kText.WithAlpha(0.16f));
    // The size of 0 is replaced when UpdateInfo sets a picture and calls SetNativeSize.
    cell.SpriteImage = AddImage(stage, "SpriteImage", {}, Center(0, 0, 0, 0));
    cell.SpriteImage->Object().SetLocalScale(kMagnification);

    AddText(row, "SizeCaption", "SHOP_BALL_SIZE", Fill(kTextLeft, 12, 210, 92), {21, kDim, TextAlign::Left});
    AddSizePips(cell, row);
    cell.BounceTextLoc = AddText(row, "BounceTextLoc", {}, Fill(kTextLeft, 86, 210, 12), {23, kText, TextAlign::Left});

    const LabelledButton buy = AddPriceButton(row, "BuyBtn", kActionPlace, kViolet, "pictures/coin");
    cell.BuyBtn = buy.Control;
    cell.BuyText = buy.Text;
    cell.UseBtn = AddTextButton(row, "UseBtn", "SHOP_BALL_USE", kActionPlace);
    cell.SelectedImage = AddImage(row, "SelectedImage", "ui/circle", Right(108, 0, 64, 64), kGo);
    AddImage(cell.SelectedImage->Object(), "Tick", "icons/check", Fill(13), InkOn(kGo));
}

}  // namespace orvalin::screens
