#pragma once

#include "framework/text/LocalizedTextOf.hpp"

namespace orvalin::framework {

/// A localized text in the world.
class LocalizeTMTextMesh final : public LocalizedTextOf<LocalizeTMTextMesh> {
public:
    using LocalizedTextOf::LocalizedTextOf;
};

}  // namespace orvalin::framework
