#pragma once

#include <memory>

#include "engine/io/TextRasterizer.hpp"

namespace orvalin::platform {

/// Text in the system's fonts, shaped by Pango and drawn by Cairo. Nothing is hinted, so that one layout serves every
/// scale. The fonts are opened on first use.
class PangoText final : public TextRasterizer {
public:
    PangoText();
    ~PangoText() override;

    TextMetrics Measure(const TextRequest& request) override;
    TextPicture Rasterize(const TextRequest& request, float scale) override;

private:
    class Typesetter;

    Typesetter& TheTypesetter();

    std::unique_ptr<Typesetter> _typesetter;
};

}  // namespace orvalin::platform
