#pragma once

#include <memory>

#include "prototypes/actors/VEXUIDGenerator.hpp"

namespace orvalin::prototypes {

/// The least world that actors can live in: it only hands out their ids.
struct Deprecated001 {
    std::unique_ptr<IUIDGenerator> TheUIDGenerator = std::make_unique<VEXUIDGenerator>();
};

}  // namespace orvalin::prototypes
