/*
 * Merges pieces that share a source, mode and clip into batches, which `Flush` draws in the order
 * in which they were begun. `Add` finds or begins a batch, then appends the piece's triangles and
 * bounds to it. The bounds of each part are kept because they decide whether a later piece may
 * move back past the batch.
 */
#include "engine/render/Batcher.hpp"

#include <utility>

#include "engine/render/Bounds.hpp"

namespace orvalin {
namespace {

/// How many batches a piece may move back past.
constexpr std::size_t kLookBack = 8;

}  // namespace

bool Batcher::Batch::Covers(const Rect& bounds) const {
    const auto overlaps = [&](const Rect& part) { return ShareArea(part, bounds); };
    // The bounds of the whole rule out most batches cheaply, but may span gaps, so the parts
    // decide.
    return overlaps(Whole.Bounds) && std::any_of(Parts.rbegin(), Parts.rend(), overlaps);
}

void Batcher::Add(const Piece& piece) {
    Batch& batch = BatchFor(piece);
    Piece& whole = batch.Whole;
    const int base = static_cast<int>(whole.Vertices.size());
    whole.Vertices.insert(whole.Vertices.end(), piece.Vertices.begin(), piece.Vertices.end());
    // Indices count from the piece's own first vertex: after 4 vertices, 0, 1, 2 become 4, 5, 6.
    for (const int index : piece.Indices) whole.Indices.push_back(base + index);
    whole.Bounds = Union(whole.Bounds, piece.Bounds);
    batch.Parts.push_back(piece.Bounds);
}

Batcher::Batch& Batcher::BatchFor(const Piece& piece) {
    for (std::size_t back = 1; back <= std::min(_count, kLookBack); ++back) {
        Batch& batch = _batches[_count - back];
        const Piece& whole = batch.Whole;
        // Tested before the overlap, since a piece may cover its own batch: it is appended, and so
        // drawn later.
        if (whole.Source == piece.Source && whole.Mode == piece.Mode && whole.Clip == piece.Clip) return batch;
        if (batch.Covers(piece.Bounds)) break;
    }

    if (_count == _batches.size()) _batches.emplace_back();
    Batch& fresh = _batches[_count++];
    fresh.Whole.Source = piece.Source;
    fresh.Whole.Mode = piece.Mode;
    fresh.Whole.Clip = piece.Clip;
    fresh.Whole.Bounds = kNoBounds;
    fresh.Whole.Vertices.clear();
    fresh.Whole.Indices.clear();
    fresh.Parts.clear();
    return fresh;
}

int Batcher::Flush(Graphics& graphics) {
    const std::size_t count = std::exchange(_count, 0);
    for (const Batch& batch : std::span(_batches).first(count)) {
        const Piece& whole = batch.Whole;
        graphics.Draw({whole.Source, whole.Mode, whole.Clip, whole.Vertices, whole.Indices});
    }
    return static_cast<int>(count);
}

}  // namespace orvalin
