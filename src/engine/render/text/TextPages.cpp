/*
 * Rasterises each text once for a given request and scale, and hands out shared images of it. A
 * lookup that misses draws the text with a margin, reserves a place on the current page's shelves
 * and uploads it there. When the page is full, another is added or, at the limit, the next in turn
 * is emptied, which clears the source of every image on it.
 */
#include "engine/render/text/TextPages.hpp"

#include "engine/render/DrawContext.hpp"
#include "engine/scene/Singleton.hpp"

namespace orvalin {
namespace {

constexpr std::size_t kChannels = 4;
/// Shelves come in steps of this height, so that similar pictures share them.
constexpr int kShelfStep = 8;

/// White, so that filtering never darkens a glyph's edge.
Bitmap Transparent(int width, int height) {
    Bitmap bitmap{width, height, Bytes(static_cast<std::size_t>(width) * height * kChannels, 0xFF)};
    for (std::size_t alpha = kChannels - 1; alpha < bitmap.Pixels.size(); alpha += kChannels) bitmap.Pixels[alpha] = 0;
    return bitmap;
}

/// With two transparent pixels around it: the inner one is drawn and softens the edge, the outer keeps neighbours out.
constexpr int kMargin = 2;

Bitmap WithMargin(const Bitmap& picture) {
    Bitmap framed = Transparent(picture.Width + 2 * kMargin, picture.Height + 2 * kMargin);
    const std::size_t rowBytes = picture.Width * kChannels;
    for (std::size_t y = 0; y < static_cast<std::size_t>(picture.Height); ++y) {
        std::copy_n(picture.Pixels.data() + y * rowBytes, rowBytes,
                    framed.Pixels.data() + ((y + kMargin) * framed.Width + kMargin) * kChannels);
    }
    return framed;
}

}  // namespace

TextPages& TextPages::Instance() {
    return Singleton<TextPages>();
}

std::shared_ptr<const TextImage> TextPages::Get(const TextRequest& request, float scale, DrawContext& context) {
    std::vector<std::size_t> linkEnds;
    for (const TextSpan& link : request.Links) linkEnds.insert(linkEnds.end(), {link.Begin, link.End});
    Key key{request.Text,  request.Typeface,      request.Size,        request.WrapWidth,
            request.Align, request.LetterSpacing, std::move(linkEnds), scale};
    if (const auto found = _images.find(key); found != _images.end()) return found->second;

    const TextPicture picture = TextRasterizer::Instance().Rasterize(request, scale);
    const Bitmap pixels = WithMargin(picture.Coverage);
    auto image = std::make_shared<TextImage>();
    std::optional<Vec2> corner;
    // Half a page at most, so that a picture always fits an empty page and the second reservation
    // below cannot fail. Larger ones stay out of the cache and live only as long as their holders
    // keep them.
    if (pixels.Width > kPageWidth || pixels.Height > kPageHeight / 2) {
        image->Own = Graphics::Instance().CreateTexture(pixels);
        image->Source = image->Own.get();
        corner = Vec2{0, 0};
    } else {
        if (!_pages.empty()) corner = _pages[_current].Reserve(pixels.Width, pixels.Height);
        if (!corner) {
            TurnPage(context);
            corner = _pages[_current].Reserve(pixels.Width, pixels.Height);
        }
        image->Source = _pages[_current].Pixels.get();
        image->Source->Update(static_cast<int>(corner->x), static_cast<int>(corner->y), pixels);
        _images.emplace(std::move(key), image);
    }

    // The outer pixel of the margin is left out on each side: a picture 10 wide is framed to 14
    // and drawn 12 wide, starting one pixel before its offset.
    const Vec2 size(pixels.Width - 2, pixels.Height - 2);
    image->Uv = {(*corner + 1.0f) / image->Source->Size(), (*corner + 1.0f + size) / image->Source->Size()};
    image->Area = {picture.Offset - 1.0f, picture.Offset - 1.0f + size};
    return image;
}

void TextPages::TurnPage(DrawContext& context) {
    if (_pages.size() < kMaxPages) {
        // It needs no clearing, since every picture brings its own margin.
        _pages.push_back({Graphics::Instance().CreateTarget(kPageWidth, kPageHeight)});
        _current = _pages.size() - 1;
        return;
    }

    // What is already batched may still use the page's old pixels, so it must be drawn before they
    // are overwritten.
    context.Flush();
    _current = (_current + 1) % kMaxPages;
    Page& page = _pages[_current];
    page.Shelves.clear();
    for (const auto& [key, image] : _images) {
        // Holders may keep an image after it leaves the map; the null source tells them that its
        // place is gone.
        if (image->Source == page.Pixels.get()) image->Source = nullptr;
    }
    std::erase_if(_images, [](const auto& entry) { return !entry.second->Source; });
}

std::optional<Vec2> TextPages::Page::Reserve(int width, int height) {
    // Rounded up to the step: 21 becomes 24, which then accepts shelves from 24 up to but not
    // including 48, so that low pictures don't waste tall shelves.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::find_if(Shelves.begin(), Shelves.end(), [&](const Shelf& s) {
        return s.Height >= height && s.Height < 2 * height && s.Used + width <= kPageWidth;
    });
    if (shelf == Shelves.end()) {
        const int top = Shelves.empty() ? 0 : Shelves.back().Top + Shelves.back().Height;
        // Shelves are only stacked below the last one, so nothing is reserved once the rest of the
        // page is too low.
        if (top + height > kPageHeight) return std::nullopt;
        shelf = Shelves.insert(Shelves.end(), {top, height, 0});
    }
    shelf->Used += width;
    return Vec2(shelf->Used - width, shelf->Top);
}

}  // namespace orvalin
