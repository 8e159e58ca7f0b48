#pragma once

#include "framework/windows/PanelBase.hpp"

namespace orvalin::framework {

/// Base of the screens.
class UIPanel : public PanelBase<Component> {};

}  // namespace orvalin::framework
