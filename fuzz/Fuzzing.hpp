#pragma once

#include <algorithm>
#include <cstdlib>

#include "engine/core/Bytes.hpp"
#include "engine/core/Log.hpp"

/// libFuzzer's own mutation, which a custom one may fall back on.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace orvalin::fuzz {

/// Ends the run as a finding unless the condition holds.
inline void Require(bool condition, std::string_view what) {
    if (condition) return;
    fmt::print(stderr, "Finding: {}\n", what);
    std::abort();
}

/// Puts a mutation's result in place of the input, and gives its size.
inline std::size_t Replace(std::uint8_t* data, std::size_t maxSize, ByteView mutated) {
    const std::size_t size = std::min(mutated.size(), maxSize);
    std::copy_n(mutated.begin(), size, data);
    return size;
}

}  // namespace orvalin::fuzz
