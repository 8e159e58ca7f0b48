#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/core/Bytes.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Rect.hpp"

namespace orvalin {

/// Pixels as red, green, blue and straight alpha bytes, row by row from the top.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    Bytes Pixels;
};

/// A picture that triangles are drawn from, filtered linearly. It may be destroyed at any time, also between a `Draw`
/// from it and the end of the frame: what was drawn from it until then still shows. A back end that holds on to a
/// batch's texture past `Draw` hears of its end first, and lets go of it.
class Texture {
public:
    virtual ~Texture() = default;

    virtual Vec2 Size() const = 0;

    /// Replaces the pixels whose top left corner is (x, y).
    virtual void Update(int x, int y, const Bitmap& pixels) = 0;
};

/// `Opaque` replaces what is below, and serves for triangles that are known to hide it anyway: it costs less.
enum class Blend { Alpha, Additive, Opaque };

struct Vertex {
    /// In output pixels from the top left.
    Vec2 Position;
    std::array<std::uint8_t, 4> Tint;
    /// From 0 to 1 across the texture, from its top left.
    Vec2 Uv;
};

/// One draw call.
struct TriangleBatch {
    /// Without one, the triangles are filled with their colours alone.
    Texture* Source = nullptr;
    Blend Mode = Blend::Alpha;
    /// In output pixels from the top left.
    std::optional<Rect> Clip;
    std::span<const Vertex> Vertices;
    /// Three a triangle, into `Vertices`.
    std::span<const int> Indices;
};

/// Draws textured triangles. Textures must not outlive it.
class Graphics {
public:
    static Graphics& Instance();
    virtual ~Graphics() = default;

    /// The pixels that the screen covers at present, letterbox bars not counted.
    virtual Vec2 OutputSize() = 0;

    /// Decodes a PNG or JPEG file. Nothing if it is neither, is damaged, or has a side longer than `maxSide`. It may
    /// be called from any thread.
    virtual std::optional<Bitmap> Decode(ByteView file, int maxSide) = 0;

    virtual std::unique_ptr<Texture> CreateTexture(const Bitmap& pixels) = 0;

    /// A texture that `Begin` can draw into.
    virtual std::unique_ptr<Texture> CreateTarget(int width, int height) = 0;

    /// Clears the target, or the screen when there is none, and directs the following batches to it.
    virtual void Begin(Color background, Texture* target) = 0;
    virtual void Draw(const TriangleBatch& batch) = 0;

    /// Whether a texture is sampled between its pixels. One that is not looks grainy when it is drawn much smaller.
    virtual bool FiltersTextures() { return true; }
};

}  // namespace orvalin
