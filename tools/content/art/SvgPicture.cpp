/*
 * Turns an SVG file into straight-alpha pixels and optional nine-slice borders. `Load` opens the
 * file with librsvg and checks its size, then scans the markup separately for what the renderer
 * does not report. After that it draws through cairo, converts the pixels and bleeds their colour.
 * The borders come last because they are checked against the finished bitmap. Problems found on
 * the way are thrown as `ContentError` with the file's name.
 */
#include "content/art/SvgPicture.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "content/art/GlibOwner.hpp"
#include "content/common/ContentError.hpp"
#include "content/common/ContentFiles.hpp"

namespace orvalin::content {
namespace {

namespace fs = std::filesystem;

// Limits a side of the picture before scaling, and each slice border too.
constexpr double kLargestSide = 1000;

/// What we need from the markup and the renderer does not tell.
struct Markup {
    // Empty when the attribute is absent, which is allowed; a value that is present must parse.
    std::optional<std::string> Slice;
    bool HasText = false;
};

Markup ReadMarkup(const fs::path& file) {
    const std::string text = ReadText(file);

    GMarkupParser parser{};
    // GLib takes a plain function pointer, so the lambda captures nothing and reaches the result
    // through `user`.
    parser.start_element = [](GMarkupParseContext*, const char* element, const char** names, const char** values,
                              void* user, GError**) {
        auto& found = *static_cast<Markup*>(user);
        if (std::string_view(element) == "text") found.HasText = true;
        // Names and values are parallel arrays that end with a null pointer, so both advance
        // together.
        for (; *names; ++names, ++values) {
            // The text is copied, as the parser's strings last only for the duration of this call.
            if (std::string_view(*names) == "data-slice") found.Slice = *values;
        }
    };
    Markup markup;
    const GlibOwner<GMarkupParseContext, g_markup_parse_context_free> context(
        g_markup_parse_context_new(&parser, GMarkupParseFlags{}, &markup, nullptr));
    GlibError error;
    if (!g_markup_parse_context_parse(context.get(), text.data(), std::ssize(text), error.Out())) {
        throw ContentError(file, 0, error.Message());
    }
    return markup;
}

SliceBorders ParseSlice(const fs::path& file, const std::string& text, int scale, const Bitmap& pixels) {
    std::istringstream fields(text);
    SliceBorders slice;
    for (int* border : {&slice.Left, &slice.Top, &slice.Right, &slice.Bottom}) {
        // The range is checked before the scaling, which keeps the product small.
        if (!(fields >> *border) || *border < 0 || *border > kLargestSide) {
            throw ContentError(file, 0, "data-slice must be four whole numbers: left, top, right, bottom");
        }
        *border *= scale;
    }
    // This also catches a fraction at the end: "4 4 4 4.5" reads four numbers and leaves ".5".
    if (std::string rest; fields >> rest) throw ContentError(file, 0, "data-slice has more than four numbers");
    // At least one pixel must remain between the borders. "8 8 8 8" at scale 2 takes 32 pixels, so
    // a picture 32 wide is refused and one 33 wide passes.
    if (slice.Left + slice.Right >= pixels.Width() || slice.Top + slice.Bottom >= pixels.Height()) {
        throw ContentError(file, 0, "data-slice leaves no middle to stretch");
    }
    return slice;
}

// Cairo stores colours multiplied by alpha. Adding half the alpha rounds to the nearest value: 64
// at alpha 128 gives (64 * 255 + 64) / 128 = 128. The cap at 255 covers a channel larger than its
// alpha.
Pixel Unpremultiply(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(std::min((((argb >> shift) & 0xFF) * 255 + alpha / 2) / alpha, 255U));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Bitmap Render(const fs::path& file, RsvgHandle* svg, int width, int height) {
    const GlibOwner<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const GlibOwner<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GlibError error;
    if (!rsvg_handle_render_document(svg, cairo.get(), &viewport, error.Out())) {
        throw ContentError(file, 0, error.Message());
    }
    // Cairo requires a flush before the pixels are read directly, so that pending drawing is in
    // memory.
    cairo_surface_flush(surface.get());

    Bitmap bitmap(width, height);
    const unsigned char* row = cairo_image_surface_get_data(surface.get());
    // Rows are stepped by the stride, which may be larger than the width times four.
    for (int y = 0; y < height; ++y, row += cairo_image_surface_get_stride(surface.get())) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t argb = 0;
            // Cairo keeps each pixel as a 32-bit number in native byte order, so reading it whole
            // lets the shifts work on any machine.
            std::memcpy(&argb, row + x * sizeof argb, sizeof argb);
            bitmap.At(x, y) = Unpremultiply(argb);
        }
    }
    return bitmap;
}

}  // namespace

SvgPicture SvgPicture::Load(const fs::path& file, int scale) {
    // Opened by name, so that a picture can <use> parts of the files beside it.
    GlibError error;
    const GlibOwner<RsvgHandle> svg(rsvg_handle_new_from_file(file.c_str(), error.Out()));
    if (!svg) throw ContentError(file, 0, error.Message());

    double width = 0, height = 0;
    // The size call fails when the root gives no absolute size, for example only percentages.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &width, &height) || std::min(width, height) < 1 ||
        std::max(width, height) > kLargestSide) {
        throw ContentError(file, 0, "the root element needs a width and a height of 1 to 1000 pixels");
    }
    const Markup markup = ReadMarkup(file);
    if (markup.HasText) throw ContentError(file, 0, "<text> depends on the installed fonts; draw the letters as paths");

    const auto scaled = [scale](double side) { return static_cast<int>(std::lround(side * scale)); };
    SvgPicture picture{Render(file, svg.get(), scaled(width), scaled(height)), {}};
    // Transparent pixels left the conversion as black, which filtering would mix into the edges.
    picture.Pixels.BleedColour();
    if (markup.Slice) picture.Slice = ParseSlice(file, *markup.Slice, scale, picture.Pixels);
    return picture;
}

}  // namespace orvalin::content
