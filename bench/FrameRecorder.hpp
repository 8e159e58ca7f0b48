#pragma once

#include "platform/sdl/OffscreenGraphics.hpp"

namespace orvalin::bench {

/// Makes real textures, but only keeps the triangles of the last picture, so that the game's work on a frame and SDL's
/// can be timed apart.
class FrameRecorder final : public Graphics {
public:
    explicit FrameRecorder(Vec2 size) : _screen(size) {}

    /// Has SDL draw the last picture, and waits until it is done.
    void Replay();

    std::size_t DrawCalls() const { return _calls.size(); }
    std::size_t VertexCount() const { return _vertices.size(); }
    /// How many times over the triangles of the last picture cover the screen.
    double Fill();

    Vec2 OutputSize() override { return _screen.OutputSize(); }
    std::optional<Bitmap> Decode(ByteView file, int maxSide) override { return _screen.Decode(file, maxSide); }
    std::unique_ptr<Texture> CreateTexture(const Bitmap& pixels) override { return _screen.CreateTexture(pixels); }
    std::unique_ptr<Texture> CreateTarget(int width, int height) override {
        return _screen.CreateTarget(width, height);
    }
    void Begin(Color background, Texture* target) override;
    void Draw(const TriangleBatch& batch) override;

private:
    platform::OffscreenGraphics _screen;
    Color _background;
    /// Of their spans only the sizes hold; the contents follow one another in the two lists below.
    std::vector<TriangleBatch> _calls;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    /// In square output pixels.
    double _filled = 0;
};

}  // namespace orvalin::bench
