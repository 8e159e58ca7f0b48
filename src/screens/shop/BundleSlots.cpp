/*
 * Fills a set of reward slots from a bundle: it hides them all, then lets RewardItem::DispatchWith
 * report the gold and the items, and shows a slot for each report.
 */
#include "screens/shop/BundleSlots.hpp"

#include <fmt/core.h>

#include "data/tables/DataManager.hpp"
#include "framework/text/NumberText.hpp"
#include "screens/shop/RewardItem.hpp"

namespace orvalin::screens {

void BundleSlots::Show(const data::RewardBundle& bundle) const {
    using data::DataManager;
    const auto showSlot = [this](std::size_t slot, bool isShown) {
        RewardIconImage[slot]->Object().Parent()->SetActive(isShown);
    };
    // Slots may still show an earlier bundle, and nothing is reported for what this one lacks.
    for (std::size_t slot = 0; slot < RewardText.size(); ++slot) showSlot(slot, false);

    std::size_t itemSlot = 1;
    const auto onGold = [&](int quantity) {
        RewardText[0]->SetText(framework::NumberText(quantity));
        showSlot(0, true);
    };
    const auto onItem = [&](const std::string& itemID, int quantity) {
        const data::ItemData& item = DataManager::Instance().RawItemDataCollection.At(itemID);
        // The checked at() throws if the bundle has more items than there are slots, before
        // RewardText is indexed unchecked.
        RewardIconImage.at(itemSlot)->Picture = DataManager::RawDataItemCollection.ViewDict[item.SpritePath];
        RewardText[itemSlot]->SetText(framework::CountText(quantity));
        showSlot(itemSlot++, true);
    };
    RewardItem::DispatchWith(bundle, onGold, onItem);
}

}  // namespace orvalin::screens
