#pragma once

#include <optional>
#include <vector>

#include "engine/io/Graphics.hpp"

struct SDL_Renderer;

namespace orvalin::platform {

/// Draws through an SDL renderer. A subclass supplies the renderer, and the place of the screen in its output.
class SdlGraphics : public Graphics {
public:
    Vec2 OutputSize() final { return ScreenArea().Size(); }
    std::optional<Bitmap> Decode(ByteView file, int maxSide) final;
    std::unique_ptr<Texture> CreateTexture(const Bitmap& pixels) final;
    std::unique_ptr<Texture> CreateTarget(int width, int height) final;
    void Begin(Color background, Texture* target) final;
    void Draw(const TriangleBatch& batch) final;
    bool FiltersTextures() final;

    /// What has been drawn to the screen, fully opaque.
    Bitmap ReadScreen();

protected:
    /// From then on a frame is only gathered, until `ShowFrame` draws it.
    void HoldFrames() { _holdsFrames = true; }

    /// Draws the frame that has been gathered, unless it is the very frame that was drawn last and nothing has said
    /// that the output lost it. Returns whether it drew.
    bool ShowFrame(bool isOutputLost);

    virtual SDL_Renderer* Renderer() = 0;

    /// In whole output pixels from the top left. The rest of the output is black.
    virtual Rect ScreenArea() = 0;

private:
    class SdlTexture;

    /// A `Begin` when `IsStart`, else a `Draw` whose triangles follow those of the calls before it.
    struct Call {
        bool IsStart = false;
        Color Background;
        /// The target of a start, the source of a draw.
        Texture* Target = nullptr;
        Blend Mode = Blend::Alpha;
        std::optional<Rect> Clip;
        std::size_t VertexCount = 0;
        std::size_t IndexCount = 0;

        bool operator==(const Call&) const = default;
    };

    /// All that one frame asked to be drawn.
    struct Frame {
        std::vector<Call> Calls;
        std::vector<Vertex> Vertices;
        std::vector<int> Indices;
        Rect Screen;
        /// How many times textures had been filled when it was gathered.
        std::uint64_t Fills = 0;

        bool IsSameAs(const Frame& other) const;
        void Clear();
    };

    void Start(Color background, Texture* target);
    void Submit(const TriangleBatch& batch);
    void Replay(const Frame& frame);
    /// Comes before a texture's pixels are replaced.
    void BeforeFill();

    bool _holdsFrames = false;
    Frame _gathered;
    Frame _shown;
    bool _hasShown = false;
    /// Part of the gathered frame has been drawn already.
    bool _isPartlyDrawn = false;
    std::uint64_t _fills = 0;
    bool _hasFailedToDraw = false;
    std::optional<bool> _filtersTextures;
};

}  // namespace orvalin::platform
