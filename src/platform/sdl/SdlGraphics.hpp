#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/io/Graphics.hpp"
#include "platform/sdl/ScreenDamage.hpp"

struct SDL_Rect;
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

    /// The screen's pixels drawn by the frames shown since the last call: drawn whole, or again where they changed.
    std::uint64_t TakeDrawnPixels() { return std::exchange(_drawnPixels, 0); }

protected:
    /// From then on a frame is only gathered, until `ShowFrame` draws it.
    void HoldFrames() { _holdsFrames = true; }

    /// While the output keeps its picture from one frame to the next, a frame is drawn again only where it changed.
    void SetKeepsPicture(bool keepsPicture) { _keepsPicture = keepsPicture; }

    /// Draws the frame that has been gathered, unless it is the very frame that was drawn last and nothing has said
    /// that the output lost it. Returns whether it drew.
    bool ShowFrame(bool isOutputLost);

    /// Draws the frame shown last again, whole.
    void RedrawWhole();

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
    /// `clip` is in the pixels of the screen or target, and may be null.
    void Submit(const TriangleBatch& batch, const SDL_Rect* clip);
    void Replay(std::span<const Call> calls, std::span<const Vertex> vertices, std::span<const int> indices);
    void Replay(const Frame& frame) { Replay(frame.Calls, frame.Vertices, frame.Indices); }
    /// Draws the frame, on a screen that keeps its picture only where it changed since the frame shown.
    void DrawChanges(const Frame& frame, bool isComparable);
    /// Draws the screen's batches again within the area, over the screen's background.
    void Redraw(std::span<const Call> calls, std::span<const Vertex> vertices, std::span<const int> indices,
                const PixelArea& area);
    /// Comes before a texture's pixels are replaced in `part`, from 0 to 1 across it.
    void BeforeFill(Texture& texture, const Rect& part);
    /// Comes before a texture is destroyed.
    void BeforeRelease(const Texture& texture);
    /// What was gathered until now, drawn at once, before what it draws from changes.
    void DrawGathered();
    /// Whether the gathered frame draws into the texture, or one of its triangles reaches into that part of it.
    bool IsInUse(const Texture& texture, const Rect& part) const;
    /// The parts filled since the frame shown, of that texture.
    std::span<const Rect> RefilledParts(const Texture* texture);

    bool _holdsFrames = false;
    bool _keepsPicture = false;
    ScreenDamage _damage;
    /// The triangles of a batch within an area, kept from frame to frame.
    std::vector<int> _within;
    /// The textures drawn into in this frame, before the screen.
    std::vector<const Texture*> _targets;
    std::uint64_t _drawnPixels = 0;
    Frame _gathered;
    Frame _shown;
    bool _hasShown = false;
    /// The frame shown was drawn where it changed, so the damage holds its tiles.
    bool _hasTiles = false;
    /// Part of the gathered frame has been drawn already.
    bool _isPartlyDrawn = false;
    std::uint64_t _fills = 0;
    /// The parts of textures filled since the frame shown, which may look different under the same triangles.
    std::vector<std::pair<const Texture*, Rect>> _refills;
    std::vector<Rect> _refilledParts;
    bool _hasFailedToDraw = false;
    std::optional<bool> _filtersTextures;
};

}  // namespace orvalin::platform
