#pragma once

#include "engine/core/Event.hpp"
#include "engine/ui/CellView.hpp"
#include "engine/ui/ScrollView.hpp"

namespace orvalin {

class RecyclingList;

/// The rows of a list.
class ListSource {
public:
    virtual int GetNumberOfCells(RecyclingList& scroller) = 0;
    virtual float GetCellViewSize(RecyclingList& scroller, int dataIndex) = 0;
    /// Takes a view with `RecyclingList::TakeCellView`, and fills it. `cellIndex` counts the rows in view.
    virtual CellView& GetCellView(RecyclingList& scroller, int dataIndex, int cellIndex) = 0;

protected:
    ~ListSource() = default;
};

/// A scrolling list that keeps objects only for the rows in view. Each is as wide as the list and as tall as its row.
class RecyclingList : public Component {
public:
    /// Adds it together with its scroll view.
    static RecyclingList& AddTo(SceneObject& object);

    /// Must outlive the list. Nothing shows until `ReloadData`.
    ListSource* Source = nullptr;
    /// Free space above the first row and below the last.
    float Padding = 0;

    /// Whether a list that comes to rest eases on to the nearest row. The view's inertia is off while it does.
    bool Snaps = false;
    /// With the row that it snapped to.
    Event<int> OnSnapped;

    ScrollView& View() const;

    /// An active view that was used before, or a new one of the template, whose root has a `CellView`.
    CellView& TakeCellView(const Template& blueprint);

    /// Asks the source anew for the rows and their sizes.
    void ReloadData();
    void RefreshActiveCellViews();

    /// Puts the row at the top at once, as far as the list's ends allow.
    void JumpToDataIndex(int dataIndex);
};

}  // namespace orvalin
