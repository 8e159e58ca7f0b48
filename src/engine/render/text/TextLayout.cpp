#include "engine/render/text/TextLayout.hpp"

namespace orvalin {
namespace {

/// Of a search by halving.
constexpr int kSearchSteps = 6;
/// A box that was made for its text may come out this much too small by rounding.
constexpr float kSlack = 0.01f;

/// How many bytes the first characters of a UTF-8 text take.
std::size_t BytesOfFirst(int characters, std::string_view text) {
    const auto startsOneTooMany = [&](char byte) { return (byte & 0xC0) != 0x80 && characters-- == 0; };
    return static_cast<std::size_t>(std::find_if(text.begin(), text.end(), startsOneTooMany) - text.begin());
}

/// Narrows a wrapped text as far as it keeps its number of lines, so that no word is left alone on the last.
void EvenOutLines(TextRequest& request, TextMetrics& metrics) {
    TextRequest trial = request;
    float low = metrics.Size.x / 2;
    float high = metrics.Size.x;
    for (int step = 0; step < kSearchSteps; ++step) {
        trial.WrapWidth = (low + high) / 2;
        TextMetrics narrower = TextRasterizer::Instance().Measure(trial);
        const bool isAsTall = narrower.Size.y <= metrics.Size.y;
        (isAsTall ? high : low) = trial.WrapWidth;
        if (isAsTall) {
            metrics = std::move(narrower);
            request.WrapWidth = trial.WrapWidth;
        }
    }
}

}  // namespace

void TextLayout::Set(std::string_view text, const Style& style) {
    _style = style;
    _text = style.IsRich ? RichText::Parse(text) : RichText{std::string(text)};
    _runs.clear();
    _shownCharacters = -1;
    const bool mayBreak = style.Wraps && _text.Plain.find(' ') != text.npos;
    _isNumber =
        _text.Links.empty() && !mayBreak && _text.Plain.find_first_not_of(FontMetrics::kNumberCharacters) == text.npos;
    _isNumber ? SetNumber() : SetWords();
}

void TextLayout::SetNumber() {
    FontMetrics& font = *_style.Metrics;
    const float size = _style.FontSize;
    float pen = 0;
    for (const char character : _text.Plain) {
        const FontMetrics::Glyph& glyph = font.NumberGlyph(character);
        if (!_runs.empty()) pen += _style.LetterSpacing;
        _runs.push_back({{std::string(1, character), &font.Typeface(), size}, pen, glyph.Baseline * size});
        pen += glyph.Advance * size;
    }
    const FontMetrics::Glyph& zero = font.NumberGlyph('0');
    _metrics = {{pen, zero.LineHeight * size}, zero.Baseline * size, zero.Baseline * size};
    _fullSize = _metrics.Size;
    _fit = FitOf(_metrics);
    // Whole sizes only, so that shrunken numbers share their glyphs.
    if (_fit < 1 && _fit * size >= 1) _fit = std::floor(_fit * size) / size;
}

void TextLayout::SetWords() {
    TextRequest request{_text.Plain,  &_style.Metrics->Typeface(), _style.FontSize, _style.Wraps ? _style.Box.x : 0,
                        _style.Align, _style.LetterSpacing,        _text.Links};
    _metrics = TextRasterizer::Instance().Measure(request);
    _fullSize = _metrics.Size;
    _fit = FitOf(_metrics);
    if (_fit < 1 && request.WrapWidth > 0) ShrinkWrapped(request);
    const bool hasWrapped = request.WrapWidth > 0 && _metrics.LastBaseline > _metrics.FirstBaseline;
    if (hasWrapped && _style.Align == TextAlign::Center) EvenOutLines(request, _metrics);
    _runs.push_back({std::move(request), 0, _metrics.FirstBaseline});
}

void TextLayout::ShrinkWrapped(TextRequest& request) {
    // Smaller letters make longer lines, and so fewer: the best scale lies between the present one and 1.
    TextRequest trial = request;
    float low = _fit;
    float high = 1;
    for (int step = 0; step < kSearchSteps; ++step) {
        const float scale = (low + high) / 2;
        trial.WrapWidth = _style.Box.x / scale;
        TextMetrics metrics = TextRasterizer::Instance().Measure(trial);
        const float fit = FitOf(metrics);
        (fit >= scale ? low : high) = scale;
        if (fit > _fit) {
            _fit = fit;
            _metrics = std::move(metrics);
            request.WrapWidth = trial.WrapWidth;
        }
    }
}

float TextLayout::FitOf(const TextMetrics& metrics) const {
    const float letters = metrics.LastBaseline - metrics.FirstBaseline + _style.FontSize;
    const Vec2 needed{metrics.Size.x, _style.IsCentred ? std::min(letters, metrics.Size.y) : metrics.Size.y};
    float fit = 1;
    for (const int axis : {0, 1}) {
        const float limit = _style.Box[axis];
        if (limit > 0 && needed[axis] > limit + kSlack) fit = std::min(fit, limit / needed[axis]);
    }
    return fit;
}

float TextLayout::Middle() const {
    return (_metrics.FirstBaseline + _metrics.LastBaseline) / 2 - _style.Metrics->CapMiddle() * _style.FontSize;
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
    for (std::size_t link = 0; link < _metrics.LinkAreas.size(); ++link) {
        for (const Rect& area : _metrics.LinkAreas[link]) {
            if (area.Contains(point)) return _text.Addresses.at(link);
        }
    }
    return std::nullopt;
}

const std::vector<Rect>* TextLayout::AreasOfFirst(int characters) {
    if (characters < 0) return nullptr;
    const std::size_t bytes = BytesOfFirst(characters, _text.Plain);
    if (bytes == _text.Plain.size()) return nullptr;
    if (characters == _shownCharacters) return &_shownAreas;

    _shownCharacters = characters;
    if (bytes == 0) {
        _shownAreas.clear();
    } else if (_isNumber) {
        _shownAreas = {Rect{{0, 0}, {_runs[bytes].Left, _metrics.Size.y}}};
    } else {
        // Measured as if they were a link, they stay where the whole text has them.
        TextRequest request = _runs.front().Request;
        request.Links = {{0, bytes}};
        _shownAreas = TextRasterizer::Instance().Measure(request).LinkAreas.at(0);
    }
    return &_shownAreas;
}

}  // namespace orvalin
