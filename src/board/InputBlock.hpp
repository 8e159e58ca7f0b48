#pragma once

#include "board/BoardServices.hpp"

namespace orvalin::board {

/// Blocks input for as long as it lives. As a local of a routine it is released even when the routine is stopped.
class InputBlock {
public:
    InputBlock() { BoardServices::Instance().SetPreventEmpty(true); }
    ~InputBlock() { BoardServices::Instance().SetPreventEmpty(false); }
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;
};

}  // namespace orvalin::board
