#pragma once

#include <string_view>

#include "engine/io/TextRasterizer.hpp"

namespace orvalin {

/// A text with its `<link="address">words</link>` marks taken out.
struct RichText {
    /// Whatever is not a complete link stays as it is written.
    static RichText Parse(std::string_view marked);

    std::string Plain;
    std::vector<TextSpan> Links;
    /// One a link.
    std::vector<std::string> Addresses;
};

}  // namespace orvalin
