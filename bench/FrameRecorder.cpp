#include "FrameRecorder.hpp"

namespace orvalin::bench {

void FrameRecorder::Begin(Color background, Texture* /*target*/) {
    _background = background;
    _calls.clear();
    _vertices.clear();
    _indices.clear();
}

void FrameRecorder::Draw(const TriangleBatch& batch) {
    _calls.push_back(batch);
    _vertices.insert(_vertices.end(), batch.Vertices.begin(), batch.Vertices.end());
    _indices.insert(_indices.end(), batch.Indices.begin(), batch.Indices.end());
}

void FrameRecorder::Replay() {
    std::span<const Vertex> vertices = _vertices;
    std::span<const int> indices = _indices;
    _screen.Begin(_background, nullptr);
    for (TriangleBatch call : _calls) {
        call.Vertices = vertices.first(call.Vertices.size());
        call.Indices = indices.first(call.Indices.size());
        _screen.Draw(call);
        vertices = vertices.subspan(call.Vertices.size());
        indices = indices.subspan(call.Indices.size());
    }
    _screen.Finish();
}

}  // namespace orvalin::bench
