#pragma once

#include <algorithm>
#include <iterator>

#include "framework/random/Selector.hpp"

namespace orvalin::framework::SelectorExt {

/// Shuffles in place from the end, with one draw fewer than the list has items.
template <class List>
void ShuffleList(List&& list) {
    for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
        std::iter_swap(std::begin(list) + Selector::RandomRange(0, count), std::begin(list) + (count - 1));
    }
}

}  // namespace orvalin::framework::SelectorExt
