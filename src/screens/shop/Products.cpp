/*
 * Answers what a shop product contains, how much gold it gives and which picture stands for it.
 * The products and their contents come by reference from DataManager's tables, while the gold and
 * the picture are worked out at each call.
 */
#include "screens/shop/Products.hpp"

#include <algorithm>
#include <array>

#include "data/tables/DataManager.hpp"
#include "engine/core/Saturate.hpp"
#include "services/banners/BrivaneManager.hpp"

namespace orvalin::screens {

using data::ShopType;

const data::MarketDataCollection& Market() {
    return data::DataManager::Instance().RawMarketDataCollection;
}

const data::RewardBundle& ContentsOf(const data::MarketData& product) {
    return data::DataManager::Instance().ProductContents(product.ID);
}

int GoldOf(const data::MarketData& product, int boostBonus) {
    const int quantity = product.RewardQuantity;
    // boostBonus only switches the bonus on; its amount comes from the promotion, by the quantity.
    const int bonus = boostBonus > 0 ? services::BrivaneManager::Instance().GoldBonusOf(quantity) : 0;
    // Added as doubles, because the sum may pass the range of int: 2,147,483,000 + 1,000 then
    // stops at 2,147,483,647 and does not overflow.
    return Saturate<int>(static_cast<double>(quantity) + bonus);
}

std::string_view PictureOf(const data::MarketData& product) {
    constexpr std::array kGold{"pictures/coin", "pictures/coins_1", "pictures/coins_2", "pictures/coins_3",
                               "pictures/coins_4"};
    // The shop's three packs, the starter kit and the parade's pack.
    constexpr std::array kPacks{"pictures/pack_1", "pictures/pack_2", "pictures/pack_3", "pictures/pack_1",
                                "pictures/gift"};
    const auto pick = [](const auto& pictures, std::size_t index) {
        // An index past the end takes the last picture: with five pictures, index 7 becomes 4.
        return pictures[std::min(index, pictures.size() - 1)];
    };
    switch (product.RewardType) {
        case ShopType::Pack: return pick(kPacks, product.PackageDataIndex);
        case ShopType::NOAD: return "pictures/no_ads";
        case ShopType::Sub: return "pictures/crown";
        default: return pick(kGold, product.GoldDataIndex);
    }
}

}  // namespace orvalin::screens
