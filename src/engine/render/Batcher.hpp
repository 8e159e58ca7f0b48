#pragma once

#include <vector>

#include "engine/io/Graphics.hpp"

namespace orvalin {

/// Gathers triangles into few draw calls. A piece joins an earlier batch of its kind when nothing in between overlaps
/// it, so pictures and texts that alternate down a menu still come to one call each. Its buffers are reused.
class Batcher {
public:
    /// Triangles that one call can draw.
    struct Piece {
        Texture* Source = nullptr;
        Blend Mode = Blend::Alpha;
        std::optional<Rect> Clip;
        Rect Bounds;
        std::vector<Vertex> Vertices;
        std::vector<int> Indices;
    };

    void Add(const Piece& piece);

    /// Forgets what has been gathered, as when something opaque is to cover all of it.
    void Discard() { _count = 0; }

    /// Draws what has been gathered, and returns how many calls that took.
    int Flush(Graphics& graphics);

private:
    struct Batch {
        Piece Whole;
        /// The bounds of each piece in it.
        std::vector<Rect> Parts;

        bool Covers(const Rect& bounds) const;
    };

    Batch& BatchFor(const Piece& piece);

    /// Only the first `_count` are in use.
    std::vector<Batch> _batches;
    std::size_t _count = 0;
};

}  // namespace orvalin
