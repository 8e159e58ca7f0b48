#pragma once

#include "engine/io/TextRasterizer.hpp"

namespace orvalin {

/// Text without fonts: every byte is a solid block half an em wide, and lines wrap wherever they are full.
class BlockText final : public TextRasterizer {
public:
    TextMetrics Measure(const TextRequest& request) override;
    TextPicture Rasterize(const TextRequest& request, float scale) override;
};

}  // namespace orvalin
