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

    explicit RecyclingList(ScrollView& view) : _view(view) {}

    /// Must outlive the list. Nothing shows until `ReloadData`.
    ListSource* Source = nullptr;
    /// Free space above the first row and below the last.
    float Padding = 0;

    /// Whether a list that comes to rest eases on to the nearest row. The view's inertia is off while it does.
    bool Snaps = false;
    /// With the row that it snapped to.
    Event<int> OnSnapped;

    ScrollView& View() const { return *_view; }

    /// An active view that was used before, or a new one of the template, whose root has a `CellView`.
    /// All the rows of a list are of one template.
    CellView& TakeCellView(const Template& blueprint);

    /// Asks the source anew for the rows and their sizes, keeping the offset as far as they allow.
    void ReloadData();
    void RefreshActiveCellViews();

    /// Puts the row at the top at once, as far as the list's ends allow.
    void JumpToDataIndex(int dataIndex);

private:
    void Disabled() override;
    void LateUpdate(float delta) override;

    /// Gives the rows in view their objects, and takes those of the others back.
    void ShowRows();
    void Place(CellView& cell, int row) const;
    void Recycle(const Handle<CellView>& cell);

    void Snap();
    void EndSnap();

    int RowCount() const { return static_cast<int>(_offsets.size()) - 1; }
    /// The row at that distance below the top of the first, or the nearest one.
    int RowAt(float offset) const;

    Handle<ScrollView> _view;
    /// Where each row begins below the top of the first, and then where the last ends.
    std::vector<float> _offsets{0};
    /// In the order of their rows.
    std::vector<Handle<CellView>> _shown;
    std::vector<Handle<CellView>> _idle;
    /// The row that the source is being asked for.
    std::optional<int> _filling;

    std::optional<int> _snapRow;
    float _snapOffset = 0;
    bool _isSnapDue = false;
    bool _hadInertia = true;
};

}  // namespace orvalin
