/*
 * Splits the list at commas and collects the numbers in a set, so overlapping entries give each
 * number once and in ascending order: "4-5,3-4" becomes 3, 4, 5.
 */
#include "bot/StageList.hpp"

#include <fmt/format.h>

#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/core/ParseNumber.hpp"

namespace orvalin::bot {

std::vector<int> ParseStageList(const std::string& text, int last) {
    std::set<int> numbers;
    // With the added comma, an empty text or a trailing comma yields an empty entry instead of
    // being passed over.
    std::istringstream ranges(text + ',');
    for (std::string range; std::getline(ranges, range, ',');) {
        const std::size_t dash = range.find('-');
        const std::optional<int> from = ParseNumber<int>(range.substr(0, dash));
        const std::optional<int> to = dash == range.npos ? from : ParseNumber<int>(range.substr(dash + 1));
        if (!from || !to || *from < 1 || *to < *from || *to > last) {
            throw std::invalid_argument(fmt::format("\"{}\" is not a stage or a range within 1-{}", range, last));
        }
        for (int number = *from; number <= *to; ++number) numbers.insert(number);
    }
    return {numbers.begin(), numbers.end()};
}

}  // namespace orvalin::bot
