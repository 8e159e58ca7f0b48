#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/io/TextRasterizer.hpp"

namespace orvalin {

class DrawContext;

/// A rasterised text on a texture.
struct TextImage {
    /// Null once its place has been given to others.
    Texture* Source = nullptr;
    Rect Uv;
    /// In its own pixels, from the top left of the text's box.
    Rect Area;
    /// Only for a text too large for a page.
    std::unique_ptr<Texture> Own;
};

/// Keeps rasterised texts and digits on a few shared textures. When they are full the oldest is emptied, and what is
/// still in use of it is rasterised again.
class TextPages {
public:
    static constexpr int kPageWidth = 2048;
    static constexpr int kPageHeight = 1024;
    static constexpr std::size_t kMaxPages = 4;

    static TextPages& Instance();

    /// The request's font must be that of a `FontMetrics`. It may flush the context to make room.
    std::shared_ptr<const TextImage> Get(const TextRequest& request, float scale, DrawContext& context);

private:
    /// Text, font, size, wrap width, alignment, letter spacing, the ends of the links, and scale.
    using Key = std::tuple<std::string, const Font*, float, float, TextAlign, float, std::vector<std::size_t>, float>;

    /// A row of pictures of about one height.
    struct Shelf {
        int Top;
        int Height;
        int Used;
    };

    struct Page {
        std::unique_ptr<Texture> Pixels;
        std::vector<Shelf> Shelves;

        std::optional<Vec2> Reserve(int width, int height);
    };

    void TurnPage(DrawContext& context);

    std::map<Key, std::shared_ptr<TextImage>> _images;
    std::vector<Page> _pages;
    /// The one being filled.
    std::size_t _current = 0;
};

}  // namespace orvalin
