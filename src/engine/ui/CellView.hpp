#pragma once

#include "engine/scene/Component.hpp"

namespace orvalin {

/// One row of a `RecyclingList`, reused for whichever row comes into view.
class CellView : public Component {
public:
    /// The row that it shows.
    int DataIndex = 0;

    /// Asked of the rows in view by `RecyclingList::RefreshActiveCellViews`.
    virtual void RefreshCellView() {}
};

}  // namespace orvalin
