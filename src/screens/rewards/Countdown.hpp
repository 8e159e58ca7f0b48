#pragma once

#include "engine/render/Label.hpp"

namespace orvalin::screens {

/// Keeps the label at the time that is left until local midnight, as in "09:41:07". It never ends by itself.
Routine etorCountDownToMidnight(Handle<Label> label);

}  // namespace orvalin::screens
