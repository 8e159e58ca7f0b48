/*
 * Holds the parade's gifts as one ordered table of price, contents and count event.
 */
#include "screens/rewards/ParadeStep.hpp"

#include <array>

#include "data/constant/Economy.hpp"
#include "data/constant/Ids.hpp"
#include "screens/shop/Products.hpp"

namespace orvalin::screens {

ParadeStep ParadeStep::At(int index) {
    using namespace Constant;
    // The table is built anew on each call, so the money step takes its contents from the market
    // at that moment. Raising ParadeRewardMaxCount without adding a row would yield a free step
    // with no contents.
    const std::array<ParadeStep, ParadeRewardMaxCount> steps{{
        {Price::Free, {{"gold", ParadeReward1}}, "gold_parade_100"},
        {Price::Video, {{"gold", ParadeReward2}}, "gold_parade_500"},
        {Price::Free, {{GameInvenItemID_ThunderBolt, 1}}, "gold_parade_500"},
        {Price::Money, ContentsOf(Market().At(kProductID)), "gold_parade_1000"},
        {Price::Free,
         {{GameInvenItemID_AllBlockHPHalf, 1},
          {GameInvenItemID_RandomLaser, 1},
          {GameInvenItemID_IronBlock, 1},
          {GameInvenItemID_ThunderBolt, 1}},
         "gold_parade_1000"},
    }};
    // An index outside the table throws std::out_of_range.
    return steps.at(index);
}

}  // namespace orvalin::screens
