/*
 * Copies a picture's triangles as the game draws them, and hands them to SDL later. Begin empties
 * the lists, Draw appends to them, and Replay reads them without changing them, so one picture can
 * be replayed more than once.
 */
#include "FrameRecorder.hpp"

#include <cmath>

namespace orvalin::bench {

void FrameRecorder::Begin(Color background, Texture* /*target*/) {
    _background = background;
    _calls.clear();
    _filled = 0;
    _vertices.clear();
    _indices.clear();
}

void FrameRecorder::Draw(const TriangleBatch& batch) {
    _calls.push_back(batch);
    for (std::size_t i = 0; i + 2 < batch.Indices.size(); i += 3) {
        const Vec2 a = batch.Vertices[batch.Indices[i]].Position;
        const Vec2 b = batch.Vertices[batch.Indices[i + 1]].Position;
        const Vec2 c = batch.Vertices[batch.Indices[i + 2]].Position;
        // Half the cross product of two sides; std::abs makes the winding irrelevant. Overlaps
        // count again, so two quads over the whole screen give a Fill of 2.
        _filled += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    _vertices.insert(_vertices.end(), batch.Vertices.begin(), batch.Vertices.end());
    // Indices stay relative to their own batch, since Replay gives each call its own stretch of
    // vertices.
    _indices.insert(_indices.end(), batch.Indices.begin(), batch.Indices.end());
}

double FrameRecorder::Fill() {
    const Vec2 screen = OutputSize();
    return _filled / (screen.x * screen.y);
}

void FrameRecorder::Replay() {
    std::span<const Vertex> vertices = _vertices;
    std::span<const int> indices = _indices;
    _screen.Begin(_background, nullptr);
    for (TriangleBatch call : _calls) {
        call.Vertices = vertices.first(call.Vertices.size());
        call.Indices = indices.first(call.Indices.size());
        _screen.Draw(call);
        // After a call of 4 vertices, the next one's start at the fifth.
        vertices = vertices.subspan(call.Vertices.size());
        indices = indices.subspan(call.Indices.size());
    }
    _screen.Finish();
}

}  // namespace orvalin::bench
