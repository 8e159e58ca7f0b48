#pragma once

#include "engine/render/text/FontMetrics.hpp"
#include "engine/render/text/RichText.hpp"

namespace orvalin {

/// A text broken into lines and shrunk to fit a box. It is set at its full size, in reference pixels with y down from
/// its top left, and `Fit` scales it.
class TextLayout {
public:
    /// All that it depends on besides the text.
    struct Style {
        FontMetrics* Metrics = nullptr;
        float FontSize = 0;
        /// A side of 0 sets no limit.
        Vec2 Box{0, 0};
        TextAlign Align = TextAlign::Left;
        float LetterSpacing = 0;
        bool Wraps = false;
        bool IsRich = false;
        /// Then only the letters need to fit, not the font's leading above and below them.
        bool IsCentred = false;

        bool operator==(const Style&) const = default;
    };

    /// What is rasterised in one go: the whole text, or one glyph of a number.
    struct Run {
        TextRequest Request;
        float Left = 0;
        /// From the top of the run's own box.
        float Baseline = 0;
    };

    void Set(std::string_view text, const Style& style);

    const Style& CurrentStyle() const { return _style; }
    std::span<const Run> Runs() const { return _runs; }
    const TextMetrics& Metrics() const { return _metrics; }
    /// At most 1.
    float Fit() const { return _fit; }
    /// Its size before it was shrunk.
    Vec2 FullSize() const { return _fullSize; }
    /// The height of its optical middle.
    float Middle() const;

    std::optional<std::string> LinkAt(Vec2 point) const;

    /// The rectangles that the first characters take up; null when that is all of them.
    const std::vector<Rect>* AreasOfFirst(int characters);

private:
    void SetNumber();
    void SetWords();
    void ShrinkWrapped(TextRequest& request);
    /// The scale at which a text of these metrics fits the box.
    float FitOf(const TextMetrics& metrics) const;

    Style _style;
    RichText _text;
    std::vector<Run> _runs;
    TextMetrics _metrics;
    Vec2 _fullSize{0, 0};
    float _fit = 1;
    bool _isNumber = false;
    std::vector<Rect> _shownAreas;
    int _shownCharacters = -1;
};

}  // namespace orvalin
