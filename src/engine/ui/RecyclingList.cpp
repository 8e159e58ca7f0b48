/*
 * Keeps cell objects only for the rows that overlap the view, moving them between `_shown` and
 * `_idle` as it scrolls. `ReloadData` turns the source's row sizes into running offsets, which
 * placing, jumping and snapping all read. On each late update `ShowRows` takes back the rows that
 * left and asks the source for those that came in; `TakeCellView` learns from `_filling` which row
 * its cell is for. Snapping runs over several frames and borrows the view's inertia flag until
 * `EndSnap`.
 */
#include "engine/ui/RecyclingList.hpp"

#include <stdexcept>

namespace orvalin {
namespace {

/// Below this speed a list that snaps counts as having come to rest.
constexpr float kSnapSpeed = 80;

}  // namespace

RecyclingList& RecyclingList::AddTo(SceneObject& object) {
    return object.Add<RecyclingList>(ScrollView::AddTo(object));
}

CellView& RecyclingList::TakeCellView(const Template& blueprint) {
    std::erase_if(_idle, [](const Handle<CellView>& cell) { return !cell; });
    if (_idle.empty()) {
        SceneObject& object = View().Content().AddChild("Cell");
        object.SetActive(false);
        blueprint(object);
        if (!object.Get<CellView>()) throw std::logic_error("the template of a list's rows has no cell view");
        _idle.emplace_back(object.Get<CellView>());
    }
    CellView& cell = *_idle.back();
    _idle.pop_back();
    // Placed before it is activated, so whatever runs on activation already finds its index and
    // size.
    if (_filling) Place(cell, *_filling);
    cell.Object().SetActive(true);
    return cell;
}

void RecyclingList::ReloadData() {
    for (const Handle<CellView>& cell : std::exchange(_shown, {})) Recycle(cell);
    _offsets.assign(1, 0);
    const int count = Source ? Source->GetNumberOfCells(*this) : 0;
    // Running sums: sizes 100 and 150 give 0, 100, 250, one entry more than there are rows.
    for (int row = 0; row < count; ++row) _offsets.push_back(_offsets.back() + Source->GetCellViewSize(*this, row));

    SceneObject& content = View().Content();
    content.SetSize({content.Size().x, _offsets.back() + 2 * Padding});
    EndSnap();
    // Looks redundant, but clamps the old offset to the new content height and stops any glide.
    View().SetOffset(View().Offset());
    ShowRows();
}

void RecyclingList::RefreshActiveCellViews() {
    // A copy, because a row may reload the list.
    for (const Handle<CellView>& cell : std::vector(_shown)) {
        if (cell) cell->RefreshCellView();
    }
}

void RecyclingList::JumpToDataIndex(int dataIndex) {
    EndSnap();
    View().SetOffset(_offsets[std::clamp(dataIndex, 0, RowCount())]);
    ShowRows();
}

void RecyclingList::Disabled() {
    EndSnap();
}

void RecyclingList::LateUpdate(float /*delta*/) {
    ShowRows();
    if (Snaps && RowCount() > 0) Snap();
}

// Needs at least one row. With offsets 0, 100, 250, an offset of 100 gives row 1, -5 gives row 0
// and 250 gives row 1.
int RecyclingList::RowAt(float offset) const {
    const auto next = std::upper_bound(_offsets.begin(), _offsets.end(), offset);
    return std::clamp(static_cast<int>(next - _offsets.begin()) - 1, 0, RowCount() - 1);
}

void RecyclingList::ShowRows() {
    // While it is hidden new rows would not be created yet, and the source could not fill them.
    if (!IsLive() || _filling || RowCount() == 0) return;
    const float top = View().Offset() - Padding;
    const int first = RowAt(top);
    // The bottom edge itself is excluded: with rows of 100 in a view of 200, a top of 0 ends at
    // row 1, not 2.
    const int last = RowAt(std::nextafter(top + Object().Size().y, top));

    // Backwards, so that erasing does not shift the entries still to be visited; doing this first
    // frees cells for the rows below.
    for (std::size_t i = _shown.size(); i-- > 0;) {
        const Handle<CellView> cell = _shown[i];
        if (cell && cell->DataIndex >= first && cell->DataIndex <= last) continue;
        _shown.erase(_shown.begin() + static_cast<std::ptrdiff_t>(i));
        Recycle(cell);
    }
    for (int row = first; row <= last; ++row) {
        const auto isBelow = [row](const Handle<CellView>& cell) { return cell && cell->DataIndex >= row; };
        const auto next = std::find_if(_shown.begin(), _shown.end(), isBelow);
        if (next != _shown.end() && (*next)->DataIndex == row) continue;
        _filling = row;
        Log::Guard([&] {
            CellView& cell = Source->GetCellView(*this, row, row - first);
            Place(cell, row);
            // Searched for again, because the source's code may have changed `_shown` since `next`
            // was found.
            _shown.emplace(std::find_if(_shown.begin(), _shown.end(), isBelow), cell);
        });
        _filling.reset();
    }
}

void RecyclingList::Place(CellView& cell, int row) const {
    cell.DataIndex = row;
    // Y points up from the content's top: with a padding of 10, a row from 100 to 150 spans -160
    // to -110.
    const Vec2 lowerLeft{0, -Padding - _offsets.at(row + 1)};
    cell.Object().SetAnchors({0, 1}, {1, 1}).SetOffsets(lowerLeft, {0, -Padding - _offsets.at(row)});
}

void RecyclingList::Recycle(const Handle<CellView>& cell) {
    if (!cell) return;
    cell->Object().SetActive(false);
    _idle.push_back(cell);
}

void RecyclingList::Snap() {
    ScrollView& view = View();
    if (_snapRow) {
        if (view.IsGliding()) return;
        const int row = *_snapRow;
        // A grab or the wheel can end the glide elsewhere; the snap is then due again once the
        // view rests.
        const bool hasArrived = view.Offset() == _snapOffset;
        EndSnap();
        _isSnapDue = !hasArrived;
        if (hasArrived) OnSnapped.Raise(row);
    } else if (view.IsHeld() || view.IsGliding() || std::abs(view.Velocity) > kSnapSpeed) {
        _isSnapDue = true;
    } else if (_isSnapDue) {
        const int row = RowAt(view.Offset());
        // The last rows may be unable to reach the top, so both candidates are capped at what the
        // view can scroll to. At offset 130 between 100 and 200 it picks 100, but with a maximum
        // of 150 it picks 150.
        const float end = std::min(_offsets[row + 1], view.MaxOffset());
        const bool isEndNearer = view.Offset() > (_offsets[row] + end) / 2;
        _snapOffset = isEndNearer ? end : std::min(_offsets[row], view.MaxOffset());
        _snapRow = RowAt(_snapOffset);
        _hadInertia = std::exchange(view.HasInertia, false);
        view.GlideTo(_snapOffset);
    }
}

void RecyclingList::EndSnap() {
    // Only a snap under way has saved the flag, so other calls leave the inertia alone.
    if (_snapRow && _view) _view->HasInertia = _hadInertia;
    _snapRow.reset();
    _isSnapDue = false;
}

}  // namespace orvalin
