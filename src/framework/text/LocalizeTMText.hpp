#pragma once

#include "framework/text/LocalizedTextOf.hpp"

namespace orvalin::framework {

/// A localized text on a canvas.
class LocalizeTMText final : public LocalizedTextOf<LocalizeTMText> {
public:
    using LocalizedTextOf::LocalizedTextOf;
};

}  // namespace orvalin::framework
