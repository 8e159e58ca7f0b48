/*
 * Lays text out with a pen that moves one block per byte, y growing downwards. `Rasterize` takes
 * its size from `Measure`, so picture and metrics agree.
 */
#include "engine/headless/BlockText.hpp"

namespace orvalin {

TextMetrics BlockText::Measure(const TextRequest& request) {
    // Size 20 gives blocks 10 wide and 25 high.
    const Vec2 block{request.Size * 0.5f, request.Size * 1.25f};
    TextMetrics metrics;
    metrics.LinkAreas.resize(request.Links.size());
    Vec2 pen{0, 0};
    for (std::size_t i = 0; i < request.Text.size(); ++i) {
        const bool isLineFeed = request.Text[i] == '\n';
        // Requiring `pen.x > 0` puts at least one block on each wrapped line, even if the width is
        // less than a block. At size 20 and width 25, the third byte would reach 30 and so wraps.
        const bool isFull = request.WrapWidth > 0 && pen.x > 0 && pen.x + block.x > request.WrapWidth;
        if (isLineFeed || isFull) pen = {0, pen.y + block.y};
        if (isLineFeed) continue;
        for (std::size_t link = 0; link < request.Links.size(); ++link) {
            const TextSpan& span = request.Links[link];
            // A link gets one area per byte, at its own index in `Links`; line feeds add none.
            if (i >= span.Begin && i < span.End) metrics.LinkAreas[link].push_back({pen, pen + block});
        }
        pen.x += block.x;
        metrics.Size.x = std::max(metrics.Size.x, pen.x);
    }
    // Counts the line the pen is on, so empty text is still one line high.
    metrics.Size.y = pen.y + block.y;
    metrics.FirstBaseline = request.Size;
    metrics.LastBaseline = pen.y + request.Size;
    return metrics;
}

TextPicture BlockText::Rasterize(const TextRequest& request, float scale) {
    const Vec2 size = Measure(request).Size * scale;
    const int width = static_cast<int>(std::ceil(size.x));
    const int height = static_cast<int>(std::ceil(size.y));
    return {{width, height, Bytes(static_cast<std::size_t>(width) * height * 4, 0xFF)}};
}

}  // namespace orvalin
