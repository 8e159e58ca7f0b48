/*
 * Turns table text into an enum through one shared template, using a name's position in its list
 * as the value. Each list must therefore follow the order of its enum, counting from 0.
 */
#include "data/constant/Parsers.hpp"

#include <span>
#include <string>

namespace orvalin::Constant {
namespace {

template <class Enum>
Enum Parse(std::string_view text, std::span<const std::string_view> names) {
    for (std::size_t value = 0; value < names.size(); ++value) {
        // The number must be spelled plainly: "1" matches the second value, but "01" does not.
        if (text == names[value] || text == std::to_string(value)) return static_cast<Enum>(value);
    }
    return Enum{};
}

}  // namespace

data::BallReflectType ParseBallReflectType(std::string_view text) {
    return Parse<data::BallReflectType>(text, data::kBallReflectTypeNames);
}

data::ShopType ParseShopType(std::string_view text) {
    return Parse<data::ShopType>(text, data::kShopTypeNames);
}

data::ItemType ParseItemType(std::string_view text) {
    return Parse<data::ItemType>(text, data::kItemTypeNames);
}

data::GameModeType ParseGameModeType(std::string_view text) {
    return Parse<data::GameModeType>(text, data::kGameModeTypeNames);
}

}  // namespace orvalin::Constant
