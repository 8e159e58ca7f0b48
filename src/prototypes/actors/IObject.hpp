#pragma once

namespace orvalin::prototypes {

/// Marks what belongs to the actor layer.
class IObject {
public:
    virtual ~IObject() = default;
};

}  // namespace orvalin::prototypes
