/*
 * Builds the slots that BundleSlots::Show fills: the gold amount first, then a tile for each of
 * the kGameItemCount items. The picture and the label of a slot are added together, so that one
 * index fits both lists.
 */
#include "screens/GameItems.hpp"
#include "screens/kit/Pictures.hpp"
#include "screens/kit/Texts.hpp"
#include "screens/shop/BundleSlots.hpp"

namespace orvalin::screens {

using namespace kit;

BundleSlots BundleSlots::Build(SceneObject& parent, const Place& gold, const Place& items, Color tileColor) {
    BundleSlots slots;
    const float goldSize = (gold.OffsetMax.y - gold.OffsetMin.y) * 0.7f;
    Label& amount = AddAmount(parent, "RewardText", "pictures/coin", {}, gold, {goldSize, kGold});
    slots.RewardText.emplace_back(amount);
    // The coin sits beside the label under one parent, which Show switches on and off as a whole.
    slots.RewardIconImage.emplace_back(amount.Object().Parent()->GetInChildren<Image>());

    SceneObject& row = AddNode(parent, "Items", items);
    const float height = row.Size().y;
    const float step = row.Size().x / float{kGameItemCount};
    for (int i = 0; i < kGameItemCount; ++i) {
        const Place place = Center(Spread(i, kGameItemCount, step), 0, step * 0.9f, height);
        SceneObject& tile = AddBox(row, "Item", place, tileColor).Object();
        // In a tile 100 high the picture spans 9 to 65 from the top, and the label 2 to 36 from
        // the bottom.
        slots.RewardIconImage.emplace_back(
            AddImage(tile, "RewardIconImage", {}, Top(0, height * 0.37f, height * 0.56f, height * 0.56f)));
        slots.RewardText.emplace_back(
            AddLabel(tile, "RewardText", {}, Bottom(0, height * 0.19f, step * 0.8f, height * 0.34f), {height * 0.23f}));
    }
    return slots;
}

}  // namespace orvalin::screens
