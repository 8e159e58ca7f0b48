#pragma once

#include <cstdint>

#include "prototypes/actors/IObject.hpp"

namespace orvalin::prototypes {

class IUIDGenerator : public IObject {
public:
    /// Never the same twice.
    virtual std::int64_t GetUID() = 0;
};

}  // namespace orvalin::prototypes
