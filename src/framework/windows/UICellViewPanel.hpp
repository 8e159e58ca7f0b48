#pragma once

#include <functional>

#include "engine/ui/CellView.hpp"
#include "framework/windows/PanelBase.hpp"

namespace orvalin::framework {

/// Base of the rows of a recycling list.
class UICellViewPanel : public PanelBase<CellView> {
public:
    std::function<void(int dataIndex)> OnRefreshCellViewHandler;

    void RefreshCellView() override {
        if (OnRefreshCellViewHandler) OnRefreshCellViewHandler(DataIndex);
    }
};

}  // namespace orvalin::framework
