#pragma once

#include <optional>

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
    virtual SDL_Renderer* Renderer() = 0;

    /// In whole output pixels from the top left. The rest of the output is black.
    virtual Rect ScreenArea() = 0;

private:
    class SdlTexture;

    bool _hasFailedToDraw = false;
    std::optional<bool> _filtersTextures;
};

}  // namespace orvalin::platform
